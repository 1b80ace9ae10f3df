#include "TapeVoice.h"

#include <algorithm>
#include <cmath>

#include "DollVoice.h"
#include "soundgen/Dsp.h"

namespace voicegen {

using soundgen::Biquad;
using soundgen::kPi;
using soundgen::kRate;

namespace {

constexpr float kLeadIn = 1.0f;     // hiss before the first word, seconds
constexpr float kPause = 0.55f;     // between sentences
constexpr float kTail = 0.9f;       // hiss after the last word
constexpr float kWowHz = 0.55f, kWowMs = 1.6f;
constexpr float kFlutterHz = 7.5f, kFlutterMs = 0.12f;
constexpr float kHiss = 0.018f;

float At(const std::vector<float>& s, long i) { return i >= 0 && i < static_cast<long>(s.size()) ? s[i] : 0.0f; }

float Read(const std::vector<float>& s, double pos) {
  const long i = static_cast<long>(std::floor(pos));
  const float t = static_cast<float>(pos - i);
  return At(s, i) + (At(s, i + 1) - At(s, i)) * t;
}

/// The synthesiser's silence round a sentence goes; the pauses are ours.
std::vector<float> Trim(const std::vector<float>& s) {
  long first = 0, last = static_cast<long>(s.size()) - 1;
  while (first <= last && std::fabs(s[first]) < 0.01f) ++first;
  while (last >= first && std::fabs(s[last]) < 0.01f) --last;
  if (first > last) return {};
  return std::vector<float>(s.begin() + first, s.begin() + last + 1);
}

}  // namespace

Tape TapeVoice(const std::vector<std::vector<float>>& sentences, int rate, uint64_t seed) {
  Tape tape;
  // 1. The sentences in a row at the working rate, each start noted.
  std::vector<float> dry(static_cast<size_t>(soundgen::Samples(kLeadIn)), 0.0f);
  const double step = static_cast<double>(rate) / kRate;
  for (const std::vector<float>& s : sentences) {
    const std::vector<float> t = Trim(s);
    if (t.empty()) return {};
    tape.starts.push_back(static_cast<float>(dry.size()) / kRate);
    const long n = static_cast<long>(t.size() / step);
    for (long i = 0; i < n; ++i) dry.push_back(Read(t, i * step));
    dry.resize(dry.size() + static_cast<size_t>(soundgen::Samples(kPause)), 0.0f);
  }
  dry.resize(dry.size() + static_cast<size_t>(soundgen::Samples(kTail - kPause)), 0.0f);
  // 2. The recorder's band and its little saturation.
  Biquad low(Biquad::Shape::HighPass, 160, 0.7f), high(Biquad::Shape::LowPass, 3800, 0.7f),
      body(Biquad::Shape::Peak, 1200, 1.0f, 4.0f);
  float peak = 1e-6f;
  for (float v : dry) peak = std::max(peak, std::fabs(v));
  std::vector<float> band(dry.size());
  for (size_t i = 0; i < dry.size(); ++i) band[i] = std::tanh(1.6f * body(high(low(dry[i] / peak))));
  // 3. The tape's speed wanders: read through a swinging delay. The sentence starts move with it
  // by at most the swing, far less than a subtitle can show.
  soundgen::Rng rng(seed);
  const float wowPhase = rng.Unit() * 2 * kPi, flutterPhase = rng.Unit() * 2 * kPi;
  const double base = (kWowMs + kFlutterMs) * 1e-3 * kRate + 2;
  std::vector<float> worn(band.size());
  for (size_t i = 0; i < band.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const double swing = (kWowMs * std::sin(2 * kPi * kWowHz * t + wowPhase) +
                          kFlutterMs * std::sin(2 * kPi * kFlutterHz * t + flutterPhase)) * 1e-3 * kRate;
    worn[i] = Read(band, static_cast<double>(i) - base - swing);
  }
  // 4. The hiss, bright and even, and a soft thump where the recording starts.
  Biquad hissShape(Biquad::Shape::HighPass, 2500, 0.5f), hissTop(Biquad::Shape::LowPass, 9000, 0.5f);
  for (size_t i = 0; i < worn.size(); ++i) {
    const float hiss = kHiss * hissTop(hissShape(rng.Signed())) * 3.0f;
    const float thump = i < 2000 ? 0.25f * std::exp(-static_cast<float>(i) / 300.0f) * std::sin(i * 0.02f) : 0.0f;
    worn[i] = 0.6f * worn[i] + hiss + thump;
  }
  // 5. Down to the clips' rate (the band ends far below its half).
  const int decimate = kRate / kVoiceRate;
  for (size_t i = 0; i + 1 < worn.size(); i += static_cast<size_t>(decimate))
    tape.samples.push_back(std::clamp(0.5f * (worn[i] + worn[i + 1]), -1.0f, 1.0f));
  return tape;
}

}  // namespace voicegen
