#include "NightSounds.h"

#include "Dsp.h"

namespace soundgen {

namespace {

/// A blow on something soft and heavy: a falling low tone, a dull burst and a board answering
/// at `boardHz` (0 for none).
Samples_t Thud(Rng& rng, float hz, float seconds, float cutoff, float boardHz) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad dull(Biquad::Shape::LowPass, cutoff, 0.8f), board(Biquad::Shape::BandPass, boardHz > 0 ? boardHz : 100, 5);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float x = rng.Signed();
    float v = std::sin(2 * kPi * hz * t * (1 - 0.35f * t)) * Decay(t, seconds * 0.25f);
    v += 1.3f * dull(x) * Decay(t, seconds * 0.1f);
    if (boardHz > 0) v += 1.6f * board(x) * Decay(t, seconds * 0.3f);
    out[i] = v * Window(t, seconds, 0.002f, seconds * 0.3f);
  }
  return out;
}

}  // namespace

Samples_t Stab(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  // The blade through the air: noise swept down from a hiss to a rush.
  const int swishLength = Samples(0.09f);
  Samples_t swish(swishLength, 0.0f);
  Biquad sweep(Biquad::Shape::BandPass, 5000, 2);
  for (int i = 0; i < swishLength; ++i) {
    const float u = static_cast<float>(i) / swishLength;
    if (i % 32 == 0) sweep.Set(Biquad::Shape::BandPass, 5000 - 3600 * u, 2);
    swish[i] = sweep(rng.Signed()) * u * u;
  }
  MixInto(out, swish, 0, 0.5f);
  // The blow: dull and low, no ring of wood or metal in it.
  MixInto(out, Thud(rng, 95, 0.25f, 520, 0), Samples(0.085f), 1.0f);
  // Wet: narrow noise whose centre jumps about, as flesh gives round the blade and lets it go.
  const int wetLength = Samples(0.38f);
  Samples_t wet(wetLength, 0.0f);
  Biquad flesh(Biquad::Shape::BandPass, 700, 6), body(Biquad::Shape::LowPass, 900, 0.7f);
  float centre = 700;
  for (int i = 0; i < wetLength; ++i) {
    const float t = static_cast<float>(i) / kRate;
    if (i % Samples(0.012f) == 0) {
      centre = rng.Range(380, 1300);
      flesh.Set(Biquad::Shape::BandPass, centre, 6);
    }
    const float x = rng.Signed();
    wet[i] = (2.2f * flesh(x) + 0.5f * body(x)) * Window(t, 0.38f, 0.02f, 0.2f) * (0.6f + 0.4f * std::sin(2 * kPi * 11 * t));
  }
  MixInto(out, wet, Samples(0.12f), 0.45f);
  Normalise(out, 0.95f);
  return WithRoom(out, 0.6f, 0.55f, 0.14f, 0.4f);
}

Samples_t BodyFall(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  // The trunk lands first, the heaviest; an arm and a leg follow, lighter and brighter.
  MixInto(out, Thud(rng, 52, 0.5f, 260, 150), 0, 1.0f);
  MixInto(out, Thud(rng, 80, 0.25f, 600, 210), Samples(0.12f), 0.45f);
  MixInto(out, Thud(rng, 70, 0.2f, 700, 190), Samples(0.21f), 0.3f);
  // The boards settle under the weight.
  MixInto(out, Creak(seed + 1, 0.35f, 20, 38, 1.8f, false), Samples(0.32f), 0.12f);
  out = WithRoom(out, 0.9f, 0.45f, 0.28f, 0.6f);
  Normalise(out, 0.95f);
  return out;
}

Samples_t DistantDoorShut(uint64_t seed) {
  Samples_t out = Creak(seed, 1.1f, 28, 100, 1.1f, false);
  for (float& v : out) v *= 0.55f;
  MixInto(out, Slam(seed + 1, 1.3f), Samples(0.95f), 1.0f);
  // Heard from the next room: the top of the sound is lost in the walls.
  Biquad wall(Biquad::Shape::LowPass, 2200, 0.7f), wall2(Biquad::Shape::LowPass, 2200, 0.7f);
  for (float& v : out) v = wall2(wall(v));
  Normalise(out, 0.95f);
  return out;
}

Samples_t ToyCar(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad casing(Biquad::Shape::BandPass, 1600, 2), tick(Biquad::Shape::BandPass, 3200, 4);
  float phase = 0, wheel = 0, tickLeft = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / seconds;
    // Speeds up over the first third, then runs down as the spring unwinds.
    const float speed = u < 0.3f ? 0.5f + 0.5f * (u / 0.3f) : 1.0f - 0.7f * ((u - 0.3f) / 0.7f);
    const float hz = 140 + 300 * speed + 6 * std::sin(2 * kPi * 23 * t);
    phase += hz / kRate;
    phase -= std::floor(phase);
    const float buzz = casing(2 * phase - 1);
    // The wheels tick once a turn; a turn is quicker as the car goes faster.
    wheel += speed * 18.0f / kRate;
    if (wheel >= 1) {
      wheel -= 1;
      tickLeft = 1;
    }
    tickLeft *= 0.993f;
    const float ticks = tick(rng.Signed()) * tickLeft * tickLeft;
    out[i] = (0.9f * buzz + 0.9f * ticks) * speed * Window(t, seconds, 0.04f, 0.35f);
  }
  Normalise(out, 0.7f);
  return WithRoom(out, 0.5f, 0.5f, 0.12f, 0.3f);
}

Samples_t Whispers(uint64_t seed, float seconds) {
  Rng rng(seed);
  const float overlap = 1.0f;
  const int n = Samples(seconds + overlap);
  Samples_t stereo(2 * static_cast<size_t>(n), 0.0f);
  // Three whisperers, each with phrases of a few syllables and silences between.
  for (int who = 0; who < 3; ++who) {
    Biquad f1(Biquad::Shape::BandPass, 600, 5), f2(Biquad::Shape::BandPass, 1600, 6), hiss(Biquad::Shape::BandPass, 5500, 1.5f);
    float t = rng.Range(0.0f, 2.0f) + who * 0.7f;
    while (t < seconds + overlap - 0.5f) {
      const float pan = rng.Range(0.15f, 0.85f);
      const int syllables = 2 + rng.Int(5);
      for (int k = 0; k < syllables; ++k) {
        const float length = rng.Range(0.12f, 0.32f);
        const float v1 = rng.Range(350, 800), v2 = rng.Range(1100, 2300);
        const bool sibilant = rng.Unit() < 0.3f;
        f1.Set(Biquad::Shape::BandPass, v1, 5);
        f2.Set(Biquad::Shape::BandPass, v2, 6);
        const int at = Samples(t), m = Samples(length);
        for (int i = 0; i < m && at + i < n; ++i) {
          const float s = static_cast<float>(i) / kRate;
          const float x = rng.Signed();
          // No voiced source: breath through the mouth's shapes, an "s" now and then.
          float v = std::sin(kPi * s / length) * (f1(x) + 0.7f * f2(x));
          if (sibilant) v += 0.3f * hiss(x) * Decay(s, 0.05f);
          stereo[2 * static_cast<size_t>(at + i)] += v * (1 - pan);
          stereo[2 * static_cast<size_t>(at + i) + 1] += v * pan;
        }
        t += length + rng.Range(0.02f, 0.08f);
      }
      t += rng.Range(0.6f, 2.2f);
    }
  }
  // The whispers come from the walls of a large dark room.
  Room left(1.4f, 0.5f), right(1.4f, 0.5f, 23);
  for (int i = 0; i < n; ++i) {
    float& l = stereo[2 * static_cast<size_t>(i)];
    float& r = stereo[2 * static_cast<size_t>(i) + 1];
    const float dl = l, dr = r;
    l = 0.6f * dl + 0.7f * left(dl);
    r = 0.6f * dr + 0.7f * right(dr);
  }
  Normalise(stereo, 0.5f);
  return MakeLoop(stereo, 2, Samples(overlap));
}

}  // namespace soundgen
