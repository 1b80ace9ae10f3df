// Small building blocks for synthesising the game's sounds: noise, filters, envelopes, a room.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/SeededRandom.h"

namespace soundgen {

constexpr float kPi = 3.14159265358979f;
constexpr int kRate = 44100;

using Rng = generator::SeededRandom;

/// Second-order filter (the usual cookbook shapes), re-tunable while it runs.
class Biquad {
 public:
  enum class Shape { LowPass, HighPass, BandPass, Peak };
  Biquad() = default;
  Biquad(Shape shape, float freq, float q, float gainDb = 0) { Set(shape, freq, q, gainDb); }
  void Set(Shape shape, float freq, float q, float gainDb = 0) {
    freq = std::clamp(freq, 10.0f, kRate * 0.45f);
    const float w = 2 * kPi * freq / kRate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
    float b0, b1, b2, a0, a1, a2;
    switch (shape) {
      case Shape::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      case Shape::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      case Shape::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      default: {
        const float a = std::pow(10.0f, gainDb / 40);
        b0 = 1 + alpha * a; b1 = -2 * c; b2 = 1 - alpha * a; a0 = 1 + alpha / a; a1 = -2 * c; a2 = 1 - alpha / a;
      }
    }
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
  }
  float operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A small room: parallel damped combs into series all-passes.
class Room {
 public:
  Room(float size, float damping, int spread = 0) {
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int passes[] = {556, 441, 341};
    for (int c : combs) combs_.push_back(Line(static_cast<int>(c * size) + spread));
    for (int a : passes) passes_.push_back(Line(a + spread));
    damping_ = damping;
  }
  float operator()(float x) {
    float out = 0;
    for (Line& l : combs_) {
      const float y = l.buf[l.pos];
      l.store = y * (1 - damping_) + l.store * damping_;
      l.buf[l.pos] = x + l.store * 0.82f;
      l.pos = (l.pos + 1) % l.buf.size();
      out += y;
    }
    out *= 0.15f;
    for (Line& l : passes_) {
      const float b = l.buf[l.pos];
      l.buf[l.pos] = out + b * 0.5f;
      l.pos = (l.pos + 1) % l.buf.size();
      out = b - out;
    }
    return out;
  }

 private:
  struct Line {
    explicit Line(int n) : buf(static_cast<size_t>(std::max(n, 1)), 0.0f) {}
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  std::vector<Line> combs_, passes_;
  float damping_;
};

inline int Samples(float seconds) { return static_cast<int>(seconds * kRate); }
inline float Decay(float t, float seconds) { return std::exp(-t / seconds); }
/// 0 → 1 over `attack`, held, 1 → 0 over the last `release` seconds of `length`.
inline float Window(float t, float length, float attack, float release) {
  float g = 1;
  if (t < attack) g = t / attack;
  if (t > length - release) g = std::min(g, std::max(0.0f, (length - t) / release));
  return g;
}

/// Scales so the loudest sample reaches `peak`.
inline void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0) for (float& v : s) v *= peak / m;
}

/// Adds `src` into `dst` from sample `at` with gain `g`.
inline void MixInto(std::vector<float>& dst, const std::vector<float>& src, int at, float g = 1) {
  if (at < 0) return;
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * g;
}

/// Wet room sound added to a dry mono sound (the tail is appended).
inline std::vector<float> WithRoom(const std::vector<float>& dry, float size, float damping, float wet, float tail) {
  Room room(size, damping);
  std::vector<float> out(dry.size() + Samples(tail), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float x = i < dry.size() ? dry[i] : 0.0f;
    out[i] = x + wet * room(x);
  }
  // Fade the last 50 ms so the tail ends cleanly.
  const int fade = std::min<int>(Samples(0.05f), static_cast<int>(out.size()));
  for (int i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  return out;
}

/// Blends the end of a sound over its start, so it loops without a click. `frames` is per
/// channel; the result is `overlap` frames shorter.
inline std::vector<float> MakeLoop(const std::vector<float>& s, int channels, int overlap) {
  const int frames = static_cast<int>(s.size()) / channels;
  const int keep = frames - overlap;
  std::vector<float> out(s.begin(), s.begin() + static_cast<long>(keep) * channels);
  for (int i = 0; i < overlap; ++i) {
    const float t = static_cast<float>(i) / overlap;
    const float in = std::sin(t * kPi / 2), outG = std::cos(t * kPi / 2);
    for (int c = 0; c < channels; ++c)
      out[i * channels + c] = s[i * channels + c] * in + s[(keep + i) * channels + c] * outG;
  }
  return out;
}

}  // namespace soundgen
