#include "MenuSounds.h"

#include "Dsp.h"

namespace soundgen {

namespace {
Samples_t Ping(Rng& rng, float hz, float seconds, float gain) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad click(Biquad::Shape::HighPass, 3000, 0.7f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A slight downward glide keeps it from sounding like a test tone.
    const float f = hz * (1.0f - 0.06f * std::min(1.0f, t / 0.05f));
    const float body = std::sin(2 * kPi * f * t) + 0.3f * std::sin(2 * kPi * 2.01f * f * t) * Decay(t, 0.02f);
    out[i] = gain * (body * Decay(t, 0.045f) * Window(t, seconds, 0.002f, 0.02f) +
                     0.4f * click(rng.Signed()) * Decay(t, 0.003f));
  }
  return out;
}
}  // namespace

Samples_t MenuTick(uint64_t seed, float hz, bool falling) {
  Rng rng(seed);
  Samples_t out = Ping(rng, hz, 0.16f, 1.0f);
  if (falling) MixInto(out, Ping(rng, hz * 0.75f, 0.2f, 0.9f), Samples(0.07f));
  Normalise(out, 0.7f);
  return WithRoom(out, 0.5f, 0.5f, 0.12f, 0.25f);
}

Samples_t Whoosh(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad band(Biquad::Shape::BandPass, 400, 1.2f), body(Biquad::Shape::LowPass, 900, 0.7f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / seconds;
    // Centre and loudness peak a little past the middle, as something passes close by.
    const float swell = std::sin(kPi * std::pow(u, 0.8f));
    if (i % 32 == 0) band.Set(Biquad::Shape::BandPass, 250 + 2200 * swell * swell, 1.2f);
    const float x = rng.Signed();
    out[i] = (band(x) * 1.6f + 0.35f * body(x)) * swell * swell * Window(t, seconds, 0.01f, 0.05f);
  }
  Normalise(out, 0.75f);
  return out;
}

}  // namespace soundgen
