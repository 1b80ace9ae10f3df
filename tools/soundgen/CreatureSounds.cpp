/*
 * Synthesises animal calls and noises from seeded noise and phase-driven waves, shaped by filters
 * and gain curves. The yowling sounds hand curves of pitch, formants and loudness to the shared
 * Voice template, while the others run their own sample loops. Each result is scaled to a set
 * peak, and where a room is wanted WithRoom comes after that and lengthens the sound by its tail.
 * The order of random draws is part of the result, so adding or moving one changes what a seed
 * sounds like.
 */
#include "CreatureSounds.h"

#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {

using Shape = Biquad::Shape;

/// A voiced cat sound: a buzzy source at a moving pitch through two moving formants. `pitch`,
/// `f1`, `f2` and `level` are read at each moment t of 0..1.
template <class Pitch, class F1, class F2, class Level>
std::vector<float> Voice(uint64_t seed, float seconds, Pitch pitch, F1 f1, F2 f2, Level level, float rough) {
  Rng rng(seed);
  const int n = Samples(seconds);
  std::vector<float> s(n);
  Biquad a, b, air(Shape::HighPass, 180, 0.7f);
  float phase = 0, jitter = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / n;
    // Both formant filters start as plain pass-throughs, so the pass at i = 0 is what first shapes
    // them. Later retunes come about every 1.5 ms, which spares the trigonometry in Set, and Set
    // keeps the filter history, so the sound runs on unbroken.
    if (i % 64 == 0) {
      a.Set(Shape::BandPass, f1(t), 4.0f);
      b.Set(Shape::BandPass, f2(t), 6.0f);
      // Keeping 70% of the old value makes the pitch wander instead of leaping at each update.
      jitter = jitter * 0.7f + rng.Signed() * rough * 0.3f;
    }
    const float vibrato = 1 + 0.015f * std::sin(2 * kPi * 6.0f * i / kRate);
    // Summing per-sample steps keeps the wave continuous while the pitch moves; a steady 441 Hz
    // would add 0.01 of a cycle each time.
    phase += pitch(t) * vibrato * (1 + jitter) / kRate;
    phase -= std::floor(phase);
    // A band-limited enough buzz for a cat's throat: a saw softened by its square.
    const float saw = 2 * phase - 1;
    // At the saw's ends of -1 and 1 the cubic gives -2/3 and 2/3, so the jump at each wrap shrinks
    // from 2 to 4/3.
    const float src = saw - saw * saw * saw / 3 + rng.Signed() * (0.08f + rough * 0.3f);
    s[i] = air(a(src) * 1.2f + b(src) * 0.8f) * level(t);
  }
  Normalise(s, 0.9f);
  return s;
}

}  // namespace

std::vector<float> Purr(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int n = Samples(seconds);
  std::vector<float> s(n);
  Biquad body(Shape::LowPass, 260, 0.8f), chest(Shape::Peak, 120, 1.2f, 6);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Breathing in and out, about 1.1 s each, the out-breath a little louder and slower.
    const float breath = std::fmod(t, 2.2f);
    const bool outBreath = breath >= 1.1f;
    const float rate = outBreath ? 24.0f : 27.0f;
    phase += rate / kRate;
    phase -= std::floor(phase);
    // The sixth power narrows the half sine to a short thump per cycle: 1 at phase 0.5, but only
    // 0.125 at phase 0.25.
    const float pulse = std::pow(std::max(0.0f, std::sin(kPi * phase)), 6.0f);
    const float swell = std::sin(kPi * std::fmod(breath, 1.1f) / 1.1f);
    const float level = (outBreath ? 1.0f : 0.75f) * (0.25f + 0.75f * swell);
    s[i] = chest(body(rng.Signed() * pulse * level + 0.4f * pulse * level * std::sin(2 * kPi * 55 * t)));
  }
  // The fades come after the filters, so their ringing is faded too.
  for (int i = 0; i < n; ++i) s[i] *= Window(static_cast<float>(i) / kRate, seconds, 0.15f, 0.3f);
  Normalise(s, 0.85f);
  return s;
}

std::vector<float> Meow(uint64_t seed, float seconds, float pitchHz) {
  // For a pitchHz of 600 this runs from 480 up to 840 at t = 0.35, then down to 450. The two
  // pieces must meet at the breakpoint, or the pitch would jump; the formant curves below follow
  // the same rule.
  auto pitch = [=](float t) { return pitchHz * (t < 0.35f ? 0.8f + 0.6f * (t / 0.35f) : 1.4f - 0.65f * (t - 0.35f) / 0.65f); };
  auto f1 = [](float t) { return t < 0.15f ? 350.0f + 2000 * t : t < 0.6f ? 650.0f + 500 * (t - 0.15f) : 875.0f - 500 * (t - 0.6f); };
  auto f2 = [](float t) { return t < 0.5f ? 1400.0f + 1400 * t : 2100.0f - 1600 * (t - 0.5f); };
  auto level = [](float t) { return t < 0.08f ? t / 0.08f : t > 0.8f ? std::max(0.0f, (1 - t) / 0.2f) : 1.0f; };
  return WithRoom(Voice(seed, seconds, pitch, f1, f2, level, 0.02f), 0.4f, 0.4f, 0.12f, 0.25f);
}

std::vector<float> CatAttack(uint64_t seed) {
  Rng rng(seed);
  // The hiss: breath forced through the teeth.
  const float hissLen = 0.55f;
  std::vector<float> s(Samples(hissLen));
  Biquad hp(Shape::HighPass, 2600, 0.7f), peak(Shape::Peak, 5200, 1.5f, 8);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    s[i] = peak(hp(rng.Signed())) * Window(t, hissLen, 0.03f, 0.15f) * 0.6f;
  }
  // The screech: a rough yowl high in the voice.
  auto pitch = [](float t) { return 850.0f + 350 * std::sin(kPi * t); };
  auto f1 = [](float) { return 1100.0f; };
  auto f2 = [](float t) { return 2600.0f + 600 * t; };
  auto level = [](float t) { return t < 0.05f ? t / 0.05f : t > 0.7f ? std::max(0.0f, (1 - t) / 0.3f) : 1.0f; };
  // The screech enters at 0.4 s, just as the hiss begins its 0.15 s fade, and MixInto grows the
  // buffer to about 1.1 s to hold it. The shifted seed gives the voice its own noise.
  MixInto(s, Voice(seed + 1, 0.7f, pitch, f1, f2, level, 0.5f), Samples(0.4f), 1.0f);
  Normalise(s, 0.95f);
  return WithRoom(s, 0.4f, 0.4f, 0.1f, 0.2f);
}

std::vector<float> Scratching(uint64_t seed) {
  Rng rng(seed);
  // Writes below are not bounds-checked. The last stroke can start at 0.74 s and last 0.21 s,
  // ending by 0.95 s, so more or longer strokes need a longer buffer.
  std::vector<float> s(Samples(1.0f), 0.0f);
  Biquad band(Shape::BandPass, 3200, 1.2f), wood(Shape::Peak, 900, 2.0f, 6);
  for (int stroke = 0; stroke < 4; ++stroke) {
    const int start = Samples(0.05f + 0.22f * stroke + rng.Range(0, 0.03f));
    const float len = 0.16f + rng.Range(0, 0.05f);
    float clickPhase = 0;
    for (int i = 0; i < Samples(len); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // The claws catch and slip along the grain.
      clickPhase += (70.0f + 50 * t / len) / kRate;
      const float catchSlip = clickPhase - std::floor(clickPhase) < 0.2f ? 1.0f : 0.35f;
      clickPhase -= std::floor(clickPhase);
      // Strokes are added, not assigned, because a late start can make one run slightly into the
      // next.
      s[start + i] += wood(band(rng.Signed())) * catchSlip * Window(t, len, 0.01f, 0.05f);
    }
  }
  Normalise(s, 0.85f);
  return s;
}

std::vector<float> CatDeath(uint64_t seed) {
  auto pitch = [](float t) { return t < 0.3f ? 650.0f + 400 * t / 0.3f : 1050.0f - 800 * (t - 0.3f) / 0.7f; };
  auto f1 = [](float t) { return 900.0f - 400 * t; };
  auto f2 = [](float t) { return 2200.0f - 1200 * t; };
  // The cry breaks off twice before it dies away.
  auto level = [](float t) {
    // The gain drops to 0.15 while the pitch keeps falling underneath, so the voice returns lower
    // than it left. At 1.3 s long, the breaks last about 65 and 39 ms.
    const float brk = (t > 0.42f && t < 0.47f) || (t > 0.63f && t < 0.66f) ? 0.15f : 1.0f;
    return brk * (t < 0.05f ? t / 0.05f : std::max(0.0f, 1 - std::pow(t, 2.5f)));
  };
  return WithRoom(Voice(seed, 1.3f, pitch, f1, f2, level, 0.35f), 0.45f, 0.4f, 0.15f, 0.3f);
}

std::vector<float> BatScreech(uint64_t seed, int chirps, float topHz) {
  Rng rng(seed);
  const float gap = 0.075f, len = 0.045f;
  // The last chirp ends at least 0.12 s before the end of this buffer, which keeps the unchecked
  // writes below in range.
  std::vector<float> s(Samples(chirps * gap + 0.1f), 0.0f);
  for (int c = 0; c < chirps; ++c) {
    const int start = Samples(c * gap + rng.Range(0, 0.01f));
    const float top = topHz * rng.Range(0.9f, 1.05f);
    float phase = 0;
    for (int i = 0; i < Samples(len); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // Each chirp sweeps down through an octave, bright with its second harmonic.
      const float f = top * std::pow(0.5f, t / len);
      // The phase is accumulated because the frequency changes at each sample. A top of 8000 Hz
      // passes about 5657 Hz halfway and nears 4000 Hz at the end.
      phase += f / kRate;
      const float env = std::sin(kPi * t / len);
      s[start + i] += (std::sin(2 * kPi * phase) + 0.35f * std::sin(4 * kPi * phase)) * env * env;
    }
  }
  Normalise(s, 0.8f);
  return WithRoom(s, 0.3f, 0.3f, 0.1f, 0.15f);
}

std::vector<float> WingBeats(uint64_t seed, float seconds, float beatsPerSecond) {
  Rng rng(seed);
  const int n = Samples(seconds);
  std::vector<float> s(n);
  Biquad band(Shape::BandPass, 450, 0.9f), low(Shape::LowPass, 1400, 0.7f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float beat = std::fmod(t * beatsPerSecond, 1.0f);
    // The downstroke snaps the membrane taut; the upstroke is a soft rustle.
    const float env = beat < 0.25f ? std::sin(kPi * beat / 0.25f) : 0.2f * std::sin(kPi * (beat - 0.25f) / 0.75f);
    s[i] = low(band(rng.Signed())) * env * Window(t, seconds, 0.05f, 0.1f);
  }
  Normalise(s, 0.7f);
  return s;
}

}  // namespace soundgen
