/*
 * Trims a spoken line, resamples it to kRate while raising it by the colour's shift, and makes an
 * octave-down copy of equal length. Both pass through one loop of delay, ring, noise, clipping and
 * filters, then the room, and come out decimated to kVoiceRate. The delay line, envelope and
 * filters carry state from sample to sample, so the samples must be processed in order.
 */
#include "DollVoice.h"

#include <algorithm>
#include <cmath>

#include "soundgen/Dsp.h"

namespace voicegen {

using soundgen::Biquad;
using soundgen::kPi;
using soundgen::kRate;

namespace {

// Zero outside the vector lets Read ask for neighbours past either end.
float At(const std::vector<float>& s, long i) { return i >= 0 && i < static_cast<long>(s.size()) ? s[i] : 0.0f; }

/// Catmull-Rom read between samples.
float Read(const std::vector<float>& s, double pos) {
  const long i = static_cast<long>(std::floor(pos));
  const float t = static_cast<float>(pos - i);
  const float a = At(s, i - 1), b = At(s, i), c = At(s, i + 1), d = At(s, i + 2);
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// Drops the silence the synthesiser puts around a line, keeping a breath of it.
std::vector<float> Trim(const std::vector<float>& s, int rate) {
  long first = 0, last = static_cast<long>(s.size()) - 1;
  while (first <= last && std::fabs(s[first]) < 0.01f) ++first;
  while (last >= first && std::fabs(s[last]) < 0.01f) --last;
  if (first > last) return {};
  // A 25 ms margin: 551 samples at a rate of 22050.
  const long margin = rate / 40;
  first = std::max(0L, first - margin);
  last = std::min(static_cast<long>(s.size()) - 1, last + margin);
  return std::vector<float>(s.begin() + first, s.begin() + last + 1);
}

/// Same length, pitch moved by `ratio`, formants kept: overlapping windowed grains, each read
/// faster or slower from where it starts.
std::vector<float> GrainShift(const std::vector<float>& s, float ratio) {
  // Half-overlapped raised-cosine windows add up to one, so the level stays even; starting at -hop
  // gives the first samples their second window too.
  const int grain = soundgen::Samples(0.05f), hop = grain / 2;
  std::vector<float> out(s.size(), 0.0f);
  for (long start = -hop; start < static_cast<long>(s.size()); start += hop)
    for (int j = 0; j < grain; ++j) {
      const long o = start + j;
      if (o < 0 || o >= static_cast<long>(out.size())) continue;
      const float w = 0.5f - 0.5f * std::cos(2 * kPi * j / grain);
      // At ratio 0.5, sample 100 of a grain reads source offset 50, yet the next grain still
      // starts one hop later, which keeps the length.
      out[o] += w * Read(s, start + j * static_cast<double>(ratio));
    }
  return out;
}

}  // namespace

std::vector<float> DollVoice(const std::vector<float>& speech, int rate, const Colour& c, uint64_t seed) {
  const std::vector<float> dry = Trim(speech, rate);
  if (dry.empty()) return {};
  // 1. Up to the working rate, read faster by the shift: pitch and formants rise together.
  const double step = static_cast<double>(rate) / kRate * c.shift;
  const long n = static_cast<long>(dry.size() / step);
  std::vector<float> v(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) v[i] = Read(dry, i * step);

  // 2. The shadow: the same words an octave down, under the voice.
  const std::vector<float> shadow = GrainShift(v, 0.5f);

  // 3. Warble, rasp, breath and drive, sample by sample.
  soundgen::Rng rng(seed);
  const int delayLen = soundgen::Samples(0.02f);
  std::vector<float> delay(static_cast<size_t>(delayLen), 0.0f);
  Biquad breathBand(Biquad::Shape::BandPass, 4200, 0.8f);
  Biquad low(Biquad::Shape::HighPass, 170, 0.7f);
  Biquad ring(Biquad::Shape::Peak, 2900, 1.2f, 5.0f);
  Biquad top(Biquad::Shape::LowPass, 7600, 0.7f);
  float envelope = 0;
  const float envK = 1.0f / soundgen::Samples(0.012f);
  // The floor keeps driveNorm above zero for the division, which maps an input of 1 back to 1.
  const float drive = std::max(c.drive, 0.01f), driveNorm = std::tanh(drive);
  const float phase0 = rng.Unit() * 2 * kPi;
  std::vector<float> out(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float x = v[i] + c.shadow * shadow[i];
    delay[i % delayLen] = x;
    // With wobbleMs at 2 the delay swings between 4 and 8 ms; it has to stay above zero and within
    // the 20 ms line.
    const float d = (6.0f + c.wobbleMs * std::sin(2 * kPi * c.wobbleHz * t + phase0)) * 0.001f * kRate;
    const double readAt = static_cast<double>(i) - d;
    const long r = static_cast<long>(std::floor(readAt));
    const float frac = static_cast<float>(readAt - r);
    // A k past i wraps to a huge unsigned difference, so samples not yet written read as silence,
    // just as overwritten ones do.
    auto tap = [&](long k) { return k < 0 || static_cast<size_t>(i) - k >= static_cast<size_t>(delayLen) ? 0.0f : delay[k % delayLen]; };
    float y = tap(r) * (1 - frac) + tap(r + 1) * frac;
    // A ringDepth of 0.2 swings the gain between 0.6 and 1.
    y *= 1 - c.ringDepth + c.ringDepth * std::sin(2 * kPi * c.ringHz * t);
    envelope += (std::fabs(v[i]) - envelope) * envK;
    y += c.breath * 6.0f * envelope * breathBand(rng.Signed());
    y = std::tanh(drive * y) / driveNorm;
    out[i] = top(ring(low(y)));
  }

  // 4. The room, then down to the clip rate.
  std::vector<float> wet = soundgen::WithRoom(out, c.roomSize, 0.35f, c.roomWet, 0.8f);
  // Both filters run on every sample, before any is dropped, to hold back what lies above half the
  // clip rate (11025 Hz) and would fold down.
  Biquad aa1(Biquad::Shape::LowPass, 9000, 0.6f), aa2(Biquad::Shape::LowPass, 9000, 1.3f);
  std::vector<float> clip;
  clip.reserve(wet.size() / 2 + 1);
  const int factor = kRate / kVoiceRate;
  for (size_t i = 0; i < wet.size(); ++i) {
    const float y = aa2(aa1(wet[i]));
    if (i % factor == 0) clip.push_back(y);
  }
  soundgen::Normalise(clip, 0.9f);
  // 22050 / 200 gives a fade-in of 110 samples, about 5 ms, cut short for a shorter clip.
  const int fade = std::min<int>(kVoiceRate / 200, static_cast<int>(clip.size()));
  for (int i = 0; i < fade; ++i) clip[i] *= static_cast<float>(i) / fade;
  return clip;
}

}  // namespace voicegen
