/*
 * Builds interface and scene sounds by adding short decaying events, or one continuous filtered
 * texture, into a buffer. Random choices come from a generator seeded per call, so the order of
 * draws shapes the result. Levels are normalised once the layers are mixed, and a room, where
 * used, is added after that and extends the sound. ComicMusic differs in writing interleaved
 * stereo over a drone, so its indices count frames, not samples.
 */
#include "MenuSounds.h"

#include "Dsp.h"

namespace soundgen {

namespace {
Samples_t Ping(Rng& rng, float hz, float seconds, float gain) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad click(Biquad::Shape::HighPass, 3000, 0.7f);
  for (int i = 0; i < n; ++i) {
    // The factor stops falling at 50 ms, where f rests at 0.94 of hz: 880 gives about 827.
    const float t = static_cast<float>(i) / kRate;
    // A slight downward glide keeps it from sounding like a test tone.
    const float f = hz * (1.0f - 0.06f * std::min(1.0f, t / 0.05f));
    // The upper partial sits just off the octave and has its own faster decay, so the ping starts
    // bright and ends nearly pure.
    const float body = std::sin(2 * kPi * f * t) + 0.3f * std::sin(2 * kPi * 2.01f * f * t) * Decay(t, 0.02f);
    // The window's 2 ms attack applies to the tone alone; the click skips it and so marks the
    // onset at once.
    out[i] = gain * (body * Decay(t, 0.045f) * Window(t, seconds, 0.002f, 0.02f) +
                     0.4f * click(rng.Signed()) * Decay(t, 0.003f));
  }
  return out;
}
}  // namespace

Samples_t MenuTick(uint64_t seed, float hz, bool falling) {
  Rng rng(seed);
  Samples_t out = Ping(rng, hz, 0.16f, 1.0f);
  // The second ping is a fourth lower and overlaps the first. It outlasts the first buffer, so
  // MixInto extends it to about 0.27 s, and normalising has to wait until both are in.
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
    // The centre climbs from 250 Hz to 2450 Hz at the swell's peak, which falls where u to the
    // power 0.8 is one half, at u of about 0.42.
    if (i % 32 == 0) band.Set(Biquad::Shape::BandPass, 250 + 2200 * swell * swell, 1.2f);
    const float x = rng.Signed();
    out[i] = (band(x) * 1.6f + 0.35f * body(x)) * swell * swell * Window(t, seconds, 0.01f, 0.05f);
  }
  Normalise(out, 0.75f);
  return out;
}

Samples_t Typing(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  float t = 0.05f;
  // The 0.2 s margin leaves room for the last key to die out. With seconds at 0.25 or less no key
  // is struck and the result is silence.
  while (t < seconds - 0.2f) {
    // A burst of a few keys, then a pause as the typist thinks.
    const int teclas = 3 + static_cast<int>(rng.Unit() * 9);
    for (int k = 0; k < teclas && t < seconds - 0.2f; ++k) {
      const int at = Samples(t);
      const float tono = rng.Range(1800, 3800), peso = rng.Range(0.5f, 1.0f);
      // Fresh filters for each key keep one key's ringing out of the next and let each have its
      // own tone.
      Biquad band(Biquad::Shape::BandPass, tono, 2.5f), thock(Biquad::Shape::LowPass, 260, 0.8f);
      const int len = Samples(0.05f);
      for (int i = 0; i < len && at + i < n; ++i) {
        const float u = static_cast<float>(i) / kRate, x = rng.Signed();
        // The key's click, then the thud of it bottoming out a few milliseconds later.
        out[at + i] += peso * (band(x) * 2.2f * Decay(u, 0.006f) + thock(x) * 3.0f * Decay(std::max(0.0f, u - 0.008f), 0.012f) *
                                                                      (u > 0.008f ? 1.0f : 0.0f));
      }
      t += rng.Range(0.07f, 0.19f);
    }
    t += rng.Range(0.25f, 0.9f);
  }
  Normalise(out, 0.6f);
  return WithRoom(out, 0.35f, 0.6f, 0.15f, 0.2f);
}

Samples_t Murmur(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad f1(Biquad::Shape::BandPass, 500, 4), f2(Biquad::Shape::BandPass, 1400, 5), aire(Biquad::Shape::BandPass, 2500, 1);
  // The syllable clock silaba runs up to largo; o1 and o2 hold the formants being left, v1 and v2
  // those being approached. They start equal, so the first syllable has no glide.
  float fase = 0, silaba = 0, largo = 0.2f, v1 = 500, v2 = 1400, o1 = 500, o2 = 1400;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    silaba += 1.0f / kRate;
    if (silaba > largo) {
      // A new syllable: another vowel, another length.
      silaba = 0;
      largo = rng.Range(0.12f, 0.3f);
      o1 = v1;
      o2 = v2;
      v1 = rng.Range(300, 750);
      v2 = rng.Range(900, 2100);
    }
    // The glide takes 50 ms, less than the shortest syllable of 0.12 s, so the old targets have
    // been reached when they become the next starting points.
    const float k = std::min(1.0f, silaba / 0.05f);
    if (i % 64 == 0) {
      f1.Set(Biquad::Shape::BandPass, o1 + (v1 - o1) * k, 4);
      f2.Set(Biquad::Shape::BandPass, o2 + (v2 - o2) * k, 5);
    }
    const float hz = 98 * (1 + 0.04f * std::sin(2 * kPi * 0.7f * t) + 0.015f * rng.Signed());
    fase += hz / kRate;
    fase -= std::floor(fase);
    const float fuente = 2 * fase - 1;  // a buzz, as vocal folds give
    // The half sine is near zero where syllables meet, which hides the switch to a new vowel.
    const float envolvente = std::sin(kPi * std::min(1.0f, silaba / largo)) * Window(t, seconds, 0.1f, 0.3f);
    out[i] = envolvente * (f1(fuente) + 0.6f * f2(fuente) + 0.25f * aire(rng.Signed()));
  }
  Normalise(out, 0.6f);
  return WithRoom(out, 0.4f, 0.6f, 0.2f, 0.3f);
}

Samples_t KnockAndDoor(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(3.6f), 0.0f);
  for (float golpe : {0.0f, 0.3f, 0.6f}) {
    const int at = Samples(golpe + 0.05f);
    // Filters are made anew for each knock, so the wood's pitch varies a little from one to the
    // next.
    Biquad madera(Biquad::Shape::BandPass, rng.Range(160, 200), 3), seco(Biquad::Shape::BandPass, 900, 2);
    for (int i = 0; i < Samples(0.25f); ++i) {
      const float u = static_cast<float>(i) / kRate, x = rng.Signed();
      out[at + i] += std::sin(2 * kPi * 95 * u) * Decay(u, 0.05f) + madera(x) * 4 * Decay(u, 0.04f) + seco(x) * 1.5f * Decay(u, 0.008f);
    }
  }
  // The last knock ends by 0.9 s, leaving about half a second of quiet before the creak.
  MixInto(out, Creak(seed + 1, 2.0f, 40, 170, 1.0f, true), Samples(1.4f), 0.8f);
  Normalise(out, 0.9f);
  return WithRoom(out, 0.6f, 0.5f, 0.25f, 0.6f);
}

Samples_t ComicMusic(uint64_t seed, float seconds) {
  Samples_t out = Drone(seed, seconds, 41.2f);
  // A music box: bright, slightly out of tune, in A minor, one note every 0.75 s with rests.
  const float notas[] = {440, 523.25f, 659.25f, 587.33f, 523.25f, 493.88f, 440, 0, 415.3f, 493.88f, 659.25f, 0, 440, 0, 0, 0};
  Rng rng(seed + 7);
  const int canales = 2;
  const int frames = static_cast<int>(out.size()) / canales;
  // Notes ring for 2 s, so stopping 2.5 s early lets the last one finish half a second before the
  // requested end. For 10 s, steps 0 to 9 are played.
  for (int paso = 0; paso * 0.75f < seconds - 2.5f; ++paso) {
    const float hz = notas[paso % 16] * (1 + 0.004f * rng.Signed());
    // A rest stays exactly zero after detuning, so this comparison holds. It has already used its
    // random draw, so turning a rest into a note leaves the tuning of later notes unchanged.
    if (hz == 0) continue;
    const int at = Samples(paso * 0.75f);
    for (int i = 0; i < Samples(2.0f) && at + i < frames; ++i) {
      const float u = static_cast<float>(i) / kRate;
      const float s = 0.22f * Decay(u, 0.5f) * (std::sin(2 * kPi * hz * u) + 0.35f * std::sin(2 * kPi * 3.98f * hz * u) * Decay(u, 0.1f));
      // The first channel gets 0.8 of the second, which sets the music box slightly to one side.
      out[(at + i) * canales] += s * 0.8f;
      out[(at + i) * canales + 1] += s;
    }
  }
  Normalise(out, 0.8f);
  return out;
}

}  // namespace soundgen
