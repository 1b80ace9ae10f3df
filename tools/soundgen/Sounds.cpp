/*
 * Synthesises the house's effects, stings and music beds from noise, sines and saws shaped by
 * filters and decays. Functions that take a seed build an Rng from it and draw in a fixed
 * sequence, so an added or moved draw alters everything after it. Modes and Impact supply the ring
 * and the strike for the falling, breaking and struck objects, and ShellLoad in turn trims
 * MetalHit. Sting, Drone and Chase write interleaved left and right samples and add their rooms
 * inside the loop, while the mono effects that have a room get it at the end through WithRoom.
 * Drone, Chase and Motor render past their length and pass the surplus to MakeLoop.
 */
#include "Sounds.h"

#include "Dsp.h"

namespace soundgen {

// Drives four resonators with single-sample pulses, as wood sticking and slipping would, and lets
// them ring between pulses. `lowHz` and `highHz` bound the pulse rate, not the pitch; the pitch
// comes from `body`, which divides all four resonances, so 1.8 moves the lowest from 260 to about
// 144 Hz. Both rates must be above zero, since the gap between pulses is one over the rate.
Samples_t Creak(uint64_t seed, float seconds, float lowHz, float highHz, float body, bool squeal) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  // Resonances of the wood: lower for floors (large `body`), higher for doors.
  Biquad r1(Biquad::Shape::BandPass, 260 / body, 9), r2(Biquad::Shape::BandPass, 720 / body, 11),
      r3(Biquad::Shape::BandPass, 1650 / body, 13), r4(Biquad::Shape::BandPass, 3100 / body, 16);
  Biquad rumble(Biquad::Shape::LowPass, 180, 0.7f);
  // The pulse rate wanders between low and high in a few slow swells.
  const float swells = 1 + rng.Unit() * 2.5f, phase0 = rng.Unit() * 6.28f;
  float next = 0, phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / seconds;
    const float shape = 0.5f + 0.5f * std::sin(phase0 + u * swells * 2 * kPi);
    // The weights add up to 1, so the rate stays between the two limits while tending upwards over
    // the creak. From 60 to 180 Hz, halfway through at the top of a swell, it is 60 + 120 * (0.3 +
    // 0.4) = 144.
    const float rate = lowHz + (highHz - lowHz) * (0.6f * u + 0.4f * shape);
    float x = 0;
    // Here `phase` is the time in seconds since the last pulse, not a fraction of a cycle. `next`
    // starts at 0, so the first sample already fires a pulse.
    phase += 1.0f / kRate;
    if (phase >= next) {
      phase = 0;
      next = (1.0f / rate) * (1 + 0.25f * rng.Signed());  // the stick-slip never quite repeats
      x = (0.6f + 0.4f * rng.Unit()) * (rng.Unit() < 0.93f ? 1.0f : 0.3f);
    }
    // The swell that speeds up the pulses also raises the level, so fast passages are the loud
    // ones. The floor of 0.35 keeps slow passages audible.
    float amp = Window(t, seconds, 0.08f, 0.25f) * (0.35f + 0.65f * shape);
    float y = r1(x) * 0.9f + r2(x) * 1.1f + r3(x) * 0.7f + r4(x) * (squeal ? 0.6f : 0.2f);
    if (squeal) y += 0.25f * std::sin(2 * kPi * t * (rate * 6)) * shape * x;
    y += 0.15f * rumble(rng.Signed()) * amp;
    // tanh rounds off the peaks when ringing from several pulses piles up, holding the signal
    // within -1 to 1 before the envelope is applied.
    out[i] = std::tanh(y * 3.0f) * amp;
  }
  Normalise(out, 0.8f);
  return WithRoom(out, 0.9f, 0.4f, 0.25f, 0.6f);
}

// Layers a falling thump, a dull noise burst and a very short crack. `weight` stretches the
// thump's decay and raises the noise filter's cutoff, so a heavier door is longer and fuller.
Samples_t Slam(uint64_t seed, float weight) {
  Rng rng(seed);
  const float len = 0.9f;
  const int n = Samples(len);
  Samples_t out(n, 0.0f);
  Biquad body(Biquad::Shape::LowPass, 320 * weight, 1.2f), crack(Biquad::Shape::BandPass, 2400, 1.5f);
  const float f0 = 70 + 30 * rng.Unit();
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The phase f0 * (t - 0.3t²) gives a heard pitch of f0 * (1 - 0.6t), so the thump sinks as it
    // dies.
    const float thump = std::sin(2 * kPi * f0 * t * (1 - 0.3f * t)) * Decay(t, 0.09f * weight);
    const float noise = body(rng.Signed()) * Decay(t, 0.05f);
    const float click = crack(rng.Signed()) * Decay(t, 0.012f);
    out[i] = 1.4f * thump + 1.2f * noise + 0.8f * click;
  }
  // The frame rattles a moment after the hit.
  for (int k = 0; k < 5; ++k) {
    // The taps follow about 0.04 s apart with a little jitter. The last starts no later than 0.24
    // s, well inside the 0.9 s buffer, and the gains fall as 1/2, 1/4, 1/6 and so on.
    const int at = Samples(0.06f + 0.04f * k + 0.02f * rng.Unit());
    Samples_t tap(Samples(0.05f));
    Biquad bp(Biquad::Shape::BandPass, 900 + 600 * rng.Unit(), 6);
    for (size_t i = 0; i < tap.size(); ++i) tap[i] = bp(rng.Signed()) * Decay(i / float(kRate), 0.01f);
    MixInto(out, tap, at, 0.5f / (k + 1));
  }
  Normalise(out, 0.95f);
  return WithRoom(out, 1.1f, 0.3f, 0.35f, 1.0f);
}

Samples_t LockedRattle(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(0.8f), 0.0f);
  for (int k = 0; k < 4; ++k) {
    const int at = Samples(0.05f + k * 0.15f + 0.03f * rng.Unit());
    Samples_t hit(Samples(0.12f));
    Biquad metal(Biquad::Shape::BandPass, 2600 + 800 * rng.Unit(), 12), wood(Biquad::Shape::LowPass, 500, 1);
    for (size_t i = 0; i < hit.size(); ++i) {
      const float t = i / float(kRate);
      // One noise sample feeds both filters, so the metal and the wood answer the same blow and do
      // not sound like two separate noises.
      const float x = rng.Signed();
      hit[i] = metal(x) * 2.5f * Decay(t, 0.02f) + wood(x) * Decay(t, 0.03f);
    }
    // Alternate hits are weaker, which gives the to and fro of a handle being pushed and pulled.
    MixInto(out, hit, at, k % 2 ? 0.7f : 1.0f);
  }
  Normalise(out, 0.8f);
  return WithRoom(out, 0.8f, 0.4f, 0.2f, 0.4f);
}

Samples_t Footstep(uint64_t seed, float weight) {
  Rng rng(seed);
  Samples_t out(Samples(0.35f), 0.0f);
  // Heel, then toe a few tens of milliseconds later; the board answers softly.
  for (int part = 0; part < 2; ++part) {
    Samples_t s(Samples(0.2f));
    // `weight` scales the cutoff, so a larger value makes a brighter step, not a longer one. The
    // toe, the second part, is brighter than the heel and about half as loud.
    Biquad lp(Biquad::Shape::LowPass, (part ? 900 : 600) * weight, 0.9f), board(Biquad::Shape::BandPass, 180 + 60 * rng.Unit(), 5);
    for (size_t i = 0; i < s.size(); ++i) {
      const float t = i / float(kRate);
      const float x = rng.Signed();
      s[i] = lp(x) * Decay(t, 0.018f) + 0.8f * board(x) * Decay(t, 0.05f);
    }
    MixInto(out, s, part ? Samples(0.045f + 0.02f * rng.Unit()) : 0, part ? 0.55f : 1.0f);
  }
  Normalise(out, 0.7f);
  return WithRoom(out, 0.7f, 0.5f, 0.15f, 0.3f);
}

namespace {

// Ringing partials of a struck object with per-partial decay (higher partials die sooner).
Samples_t Modes(Rng& rng, float fundamental, const std::vector<float>& ratios, float decay, float seconds, float brightness) {
  Samples_t s(Samples(seconds), 0.0f);
  for (size_t k = 0; k < ratios.size(); ++k) {
    // Up to about 1% of random detuning per partial keeps repeated strikes of one object from
    // sounding identical.
    const float f = fundamental * ratios[k] * (1 + 0.01f * rng.Signed());
    // Partials close to half the sample rate are dropped, because above it they would fold back as
    // false lower tones. GlassBreak reaches this range, asking for up to 7500 * 3.7 = 27750 Hz. A
    // skipped partial uses one random draw and not three, so the draws that follow shift too.
    if (f > kRate * 0.45f) continue;
    // `brightness` is the level ratio from one partial to the next: at 0.7 the third has 0.49 of
    // the first, before the random variation.
    const float a = std::pow(brightness, static_cast<float>(k)) * (0.6f + 0.4f * rng.Unit());
    // At k = 5 the divisor is 4, so the sixth partial fades four times as fast as the first.
    const float d = decay / (1 + 0.6f * k);
    const float ph = rng.Unit() * 6.28f;
    for (size_t i = 0; i < s.size(); ++i) {
      const float t = i / float(kRate);
      s[i] += a * std::sin(2 * kPi * f * t + ph) * Decay(t, d);
    }
  }
  return s;
}

// `seconds` only sets the length of the buffer; the decay is fixed at 4 ms, so the strike stays a
// short tick whatever length is asked for.
Samples_t Impact(Rng& rng, float seconds, float cutoff) {
  Samples_t s(Samples(seconds));
  Biquad lp(Biquad::Shape::LowPass, cutoff, 0.8f);
  for (size_t i = 0; i < s.size(); ++i) s[i] = lp(rng.Signed()) * Decay(i / float(kRate), 0.004f);
  return s;
}

}  // namespace

Samples_t MetalFall(uint64_t seed, float size) {
  Rng rng(seed);
  Samples_t out(Samples(1.6f), 0.0f);
  const std::vector<float> ratios = {1, 2.76f, 5.40f, 8.93f, 13.34f, 18.64f};
  // Chosen once, outside the loop, so all the bounces belong to the same object. A larger `size`
  // lowers the pitch and also lengthens the ring.
  const float f0 = (420 + 200 * rng.Unit()) / size;
  // Each bounce is quieter and sooner than the last.
  float at = 0, gap = 0.22f + 0.1f * rng.Unit(), g = 1;
  for (int b = 0; b < 6; ++b) {
    Samples_t ring = Modes(rng, f0, ratios, 0.35f * size * g + 0.05f, 1.0f, 0.7f);
    MixInto(ring, Impact(rng, 0.03f, 5000), 0, 2.0f);
    MixInto(out, ring, Samples(at), g);
    // With a first gap of 0.22 s the bounces fall at 0, 0.22, 0.352 and 0.431 s, closing up like a
    // dropped object settling, with gains of 1, 0.55 and 0.30 for the first three.
    at += gap;
    gap *= 0.6f;
    g *= 0.55f;
  }
  Normalise(out, 0.9f);
  return WithRoom(out, 1.0f, 0.3f, 0.3f, 0.8f);
}

Samples_t BottleFall(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(1.4f), 0.0f);
  const std::vector<float> ratios = {1, 2.32f, 4.25f, 6.63f};
  const float f0 = 1500 + 600 * rng.Unit();
  float at = 0, gap = 0.16f, g = 1;
  for (int b = 0; b < 5; ++b) {
    Samples_t clink = Modes(rng, f0, ratios, 0.06f, 0.3f, 0.6f);
    MixInto(clink, Impact(rng, 0.01f, 8000), 0, 0.8f);
    MixInto(out, clink, Samples(at), g);
    at += gap;
    gap *= 0.7f;
    g *= 0.6f;
  }
  // Then it rolls a little: a low rumble with a hollow tone.
  Biquad roll(Biquad::Shape::BandPass, 400, 3);
  // After five clinks `at` is about 0.444 s, one gap past the last of them, so the roll begins as
  // if it were the next bounce. It lasts 0.6 s, and the size check in the loop stops it at the end
  // of the buffer should the timing be changed.
  const int start = Samples(at);
  for (int i = 0; i < Samples(0.6f) && start + i < static_cast<int>(out.size()); ++i) {
    const float t = i / float(kRate);
    out[start + i] += 0.15f * roll(rng.Signed()) * Window(t, 0.6f, 0.05f, 0.4f) * (1 + 0.5f * std::sin(2 * kPi * 9 * t));
  }
  Normalise(out, 0.8f);
  return WithRoom(out, 0.9f, 0.35f, 0.25f, 0.6f);
}

Samples_t GlassBreak(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(1.5f), 0.0f);
  // The crash: bright noise, then shards ringing as they scatter.
  Biquad hp(Biquad::Shape::HighPass, 2500, 0.7f);
  for (int i = 0; i < Samples(0.25f); ++i) out[i] = hp(rng.Signed()) * Decay(i / float(kRate), 0.05f);
  for (int k = 0; k < 40; ++k) {
    // The power crowds the shards towards the crash: a draw of 0.5 becomes 0.287, which puts that
    // shard at about 0.30 s and not at 0.51 s. Later shards are also mixed in more quietly.
    const float at = 0.01f + std::pow(rng.Unit(), 1.8f) * 1.0f;
    Samples_t shard = Modes(rng, 2500 + 5000 * rng.Unit(), {1, 2.1f, 3.7f}, 0.03f + 0.05f * rng.Unit(), 0.2f, 0.5f);
    MixInto(out, shard, Samples(at), 0.35f * (1 - at * 0.6f) * (0.5f + rng.Unit()));
  }
  Normalise(out, 0.9f);
  return WithRoom(out, 1.0f, 0.2f, 0.3f, 0.7f);
}

Samples_t MetalHit(uint64_t seed, float size) {
  Rng rng(seed);
  // Modes gives `out` its 1.5 s length. The scrape below writes from 0.1 to 0.5 s without a bounds
  // check and relies on that.
  Samples_t out = Modes(rng, 180 / size, {1, 2.76f, 5.40f, 8.93f, 13.34f}, 0.6f * size, 1.5f, 0.65f);
  MixInto(out, Impact(rng, 0.05f, 3000), 0, 3.0f);
  // A short scrape after the hit.
  Biquad scrape(Biquad::Shape::BandPass, 1800, 4);
  for (int i = 0; i < Samples(0.4f); ++i) {
    const float t = i / float(kRate);
    out[Samples(0.1f) + i] += 0.2f * scrape(rng.Signed()) * Window(t, 0.4f, 0.05f, 0.2f) * (0.5f + 0.5f * std::sin(2 * kPi * 23 * t));
  }
  Normalise(out, 0.9f);
  return WithRoom(out, 1.1f, 0.3f, 0.3f, 0.8f);
}

Samples_t PhoneRing() {
  // An electric bell: a clapper striking two bells twenty times a second.
  const float length = 4.0f, ringing = 2.0f;
  Samples_t out(Samples(length), 0.0f);
  const float bells[2] = {1240, 1520};
  const std::vector<float> ratios = {1, 2.4f, 3.9f};
  // Forty strikes fill the first two seconds and the last rings out by 2.25 s. The rest of the
  // four seconds is the silence between rings.
  for (int strike = 0; strike < static_cast<int>(ringing * 20); ++strike) {
    const float at = strike / 20.0f;
    const float f = bells[strike % 2];
    for (int i = 0; i < Samples(0.3f); ++i) {
      const int idx = Samples(at) + i;
      if (idx >= static_cast<int>(out.size())) break;
      const float t = i / float(kRate);
      float v = 0;
      for (size_t k = 0; k < ratios.size(); ++k) v += std::sin(2 * kPi * f * ratios[k] * t) * Decay(t, 0.08f / (1 + k)) / (1 + k);
      out[idx] += v;
    }
  }
  // Each strike rings for 0.3 s while a new one comes every 0.05 s, so up to six overlap. tanh
  // tames their sum before the level is set.
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::tanh(out[i] * 0.8f);
  Normalise(out, 0.75f);
  return out;
}

Samples_t Sting(uint64_t seed, float seconds, float rootHz) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(2 * n, 0.0f);
  // A cluster of near-semitones, each a stack of detuned saws, swelling to a hit.
  const float semis[] = {0, 1, 6, 7, 11, 13};
  // The peak comes 35% of the way through: for a 4 s sting, at 1.4 s. Before it the level climbs
  // as a square, slow at first and then rushing; after it the sound dies away.
  const float swell = seconds * 0.35f;
  Biquad lpL(Biquad::Shape::LowPass, 400, 0.7f), lpR(Biquad::Shape::LowPass, 400, 0.7f);
  std::vector<float> phases(24, 0.0f);
  Room roomL(1.3f, 0.3f), roomR(1.3f, 0.3f, 23);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float rise = t < swell ? std::pow(t / swell, 2.0f) : Decay(t - swell, seconds * 0.25f);
    // The filter opens with the level, up to 5300 Hz at the peak, so the chord gets brighter as it
    // gets louder.
    const float cutoff = 300 + 5000 * rise;
    if (i % 64 == 0) {
      lpL.Set(Biquad::Shape::LowPass, cutoff, 0.9f);
      lpR.Set(Biquad::Shape::LowPass, cutoff, 0.9f);
    }
    float l = 0, r = 0;
    for (int k = 0; k < 6; ++k)
      for (int d = 0; d < 4; ++d) {
        // Six notes of four saws each use the 24 phases exactly; changing either count means
        // resizing `phases`.
        float& ph = phases[k * 4 + d];
        // The four saws of a note sit at -0.6, -0.2, +0.2 and +0.6% of its pitch. Odd and even
        // ones go to opposite channels below, so left and right never carry the same tuning, which
        // widens the chord.
        const float f = rootHz * std::pow(2.0f, semis[k] / 12.0f) * (1 + 0.004f * (d - 1.5f));
        ph += f / kRate;
        ph -= std::floor(ph);
        const float saw = 2 * ph - 1;
        (d % 2 ? l : r) += saw;
      }
    // Nothing sounds here until the swell peaks. The same hit goes to both channels, so it lands
    // in the centre, between the spread strings.
    const float hit = t >= swell ? (rng.Signed() * Decay(t - swell, 0.08f) + std::sin(2 * kPi * 55 * (t - swell)) * Decay(t - swell, 0.4f) * 3) : 0;
    l = lpL(l) * rise * 0.08f + hit * 0.5f;
    r = lpR(r) * rise * 0.08f + hit * 0.5f;
    const float g = Window(t, seconds, 0.01f, 0.3f);
    out[2 * i] = (l + 0.4f * roomL(l)) * g;
    out[2 * i + 1] = (r + 0.4f * roomR(r)) * g;
  }
  Normalise(out, 0.9f);
  return out;
}

Samples_t Drone(uint64_t seed, float seconds, float rootHz) {
  Rng rng(seed);
  const float overlap = 3.0f;
  const int n = Samples(seconds + overlap);
  Samples_t out(2 * n, 0.0f);
  // Slowly beating low partials (root, fifth, minor ninth) plus wind through a moving band.
  struct Voice { float f, a, pan, lfo, ph; };
  std::vector<Voice> voices;
  const float ratios[] = {0.5f, 1, 1.5f, 2.01f, 2.12f, 3.0f};
  // Each partial becomes a pair tuned 0.3% down and up and panned to opposite sides. The slow
  // beating between them gives the drone its movement, and the amplitude 0.5 / r lets the lowest
  // partials dominate.
  for (float r : ratios)
    for (int d = 0; d < 2; ++d)
      voices.push_back({rootHz * r * (1 + 0.003f * (d ? 1 : -1)), 0.5f / r, d ? 0.75f : 0.25f, 0.03f + 0.07f * rng.Unit(), rng.Unit() * 6.28f});
  Biquad windL, windR, lp(Biquad::Shape::LowPass, 900, 0.7f);
  Room roomL(1.6f, 0.5f), roomR(1.6f, 0.5f, 31);
  float groanPh = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float l = 0, r = 0;
    for (Voice& v : voices) {
      const float amp = v.a * (0.6f + 0.4f * std::sin(2 * kPi * v.lfo * t + v.ph));
      const float s = std::sin(2 * kPi * v.f * t + v.ph);
      l += s * amp * (1 - v.pan);
      r += s * amp * v.pan;
    }
    // The wind filters are built without a shape and get their first one here at i = 0, so this
    // step must stay ahead of their use below.
    if (i % 128 == 0) {
      const float centre = 500 + 350 * std::sin(2 * kPi * 0.05f * t) + 200 * std::sin(2 * kPi * 0.13f * t + 1);
      windL.Set(Biquad::Shape::BandPass, centre, 3);
      windR.Set(Biquad::Shape::BandPass, centre * 1.15f, 3);
    }
    // The product of two slow sines stays within -1 to 1, so the gust runs from silence to full
    // and takes long to repeat.
    const float gust = 0.5f + 0.5f * std::sin(2 * kPi * 0.07f * t) * std::sin(2 * kPi * 0.031f * t + 2);
    l += windL(rng.Signed()) * 1.6f * gust;
    r += windR(rng.Signed()) * 1.6f * gust;
    // A distant groan now and then: a slow downward glide.
    const float cycle = std::fmod(t, 9.0f);
    if (cycle < 2.5f) {
      // The phase is summed because the pitch glides: over its 2.5 s the groan falls to 62.5% of
      // where it began. The half sine around it starts and ends at zero, so it enters and leaves
      // without a click.
      groanPh += (rootHz * 3 * (1 - 0.15f * cycle)) / kRate;
      const float gr = std::sin(2 * kPi * groanPh) * std::sin(kPi * cycle / 2.5f) * 0.25f;
      l += gr * 0.7f;
      r += gr * 0.3f;
    }
    l = lp(l);
    out[2 * i] = l + 0.35f * roomL(l);
    out[2 * i + 1] = r + 0.35f * roomR(r);
  }
  Samples_t loop = MakeLoop(out, 2, Samples(overlap));
  Normalise(loop, 0.6f);
  return loop;
}

// `version` must not be negative, because version % 3 indexes the patterns. The bass pattern
// repeats every three versions and the key every seven, so neighbouring versions differ in both.
Samples_t Chase(uint64_t seed, int version) {
  Rng rng(seed);
  // Each version moves the key, the tempo and the bass pattern a little.
  const float bpm = 150 + 8 * version;
  const float beat = 60.0f / bpm;
  const int bars = 8;
  // Eight bars of four beats: at version 0 a beat is 0.4 s and the loop 12.8 s.
  const float length = bars * 4 * beat;
  const float overlap = 0.5f;  // rendered past the end and blended over the start, so it loops
  const int n = Samples(length + overlap);
  const float root = 55.0f * std::pow(2.0f, (version * 3 % 7) / 12.0f);
  static const int patterns[3][8] = {{0, 0, 3, 0, 0, 6, 0, 5}, {0, 1, 0, 1, 0, 6, 7, 6}, {0, 0, 0, 3, 5, 3, 1, 0}};
  const int* pattern = patterns[version % 3];
  Samples_t out(2 * n, 0.0f);
  Biquad bassLp(Biquad::Shape::LowPass, 600, 2.5f);
  Biquad strL(Biquad::Shape::BandPass, 1800, 1), strR(Biquad::Shape::BandPass, 2100, 1);
  Room roomL(1.2f, 0.4f), roomR(1.2f, 0.4f, 17);
  float bassPh = 0;
  std::vector<float> strPh(6, 0.0f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float eighth = beat / 2;
    const int step = static_cast<int>(t / eighth);
    const float inStep = t - step * eighth;
    // In the overlap past the last bar the modulo returns to bar 0, so the bass and the strings'
    // swell match the opening they are blended over.
    const int bar = static_cast<int>(t / (4 * beat)) % bars;
    // Bass: eighth notes, following the pattern, a fifth lower in the second half.
    const float bassF = root * std::pow(2.0f, (pattern[step % 8] - (bar >= bars / 2 ? 5 : 0)) / 12.0f);
    bassPh += bassF / kRate;
    bassPh -= std::floor(bassPh);
    // The filter opens at the start of each eighth and closes quickly, giving every bass note a
    // plucked edge.
    if (i % 64 == 0) bassLp.Set(Biquad::Shape::LowPass, 200 + 1400 * Decay(inStep, 0.06f), 3);
    const float bass = bassLp(2 * bassPh - 1) * Decay(inStep, 0.18f);
    // Heartbeat drum: two thumps per beat, the second softer.
    const float inBeat = std::fmod(t, beat);
    float drum = std::sin(2 * kPi * 50 * inBeat * (1 - inBeat)) * Decay(inBeat, 0.08f);
    // The second thump comes 22% into the beat, 0.088 s after the first at 150 beats a minute.
    if (inBeat > 0.22f * beat) {
      const float t2 = inBeat - 0.22f * beat;
      drum += 0.6f * std::sin(2 * kPi * 46 * t2) * Decay(t2, 0.07f);
    }
    // Strings: a tremolo of high minor seconds, louder as the loop goes on.
    float str = 0;
    const float strFs[] = {8, 9, 15, 16, 20, 21};
    for (int k = 0; k < 6; ++k) {
      // The offsets form three pairs a semitone apart, whose rubbing gives the strings their
      // unease.
      strPh[k] += root * 4 * std::pow(2.0f, strFs[k] / 12.0f) / kRate;
      strPh[k] -= std::floor(strPh[k]);
      str += (2 * strPh[k] - 1);
    }
    const float trem = 0.5f + 0.5f * std::sin(2 * kPi * 12 * t);
    const float inBar = std::fmod(t, 4 * beat) / (4 * beat);
    // The strings grow from 0.4 to full level over four bars and then drop back, so the loop holds
    // two such climbs. Halfway through the third bar the level is 0.4 + 0.6 * 2.5 / 4 = 0.775.
    const float swell = 0.4f + 0.6f * (static_cast<float>(bar % 4) + inBar) / 4;
    const float noise = rng.Signed() * 0.05f;
    // Noise is added on one side and subtracted on the other, and the tremolo cuts the left fully
    // but the right only by half, so the strings spread wide while bass and drum stay central.
    const float sl = strL(str + noise) * trem * swell * 0.35f, sr = strR(str - noise) * (1 - trem * 0.5f) * swell * 0.35f;
    float l = bass * 0.8f + drum * 0.9f + sl, r = bass * 0.8f + drum * 0.9f + sr;
    out[2 * i] = l + 0.25f * roomL(l);
    out[2 * i + 1] = r + 0.25f * roomR(r);
  }
  Samples_t loop = MakeLoop(out, 2, Samples(overlap));
  Normalise(loop, 0.85f);
  return loop;
}

Samples_t Gunshot(uint64_t seed) {
  Rng rng(seed);
  const int n = Samples(0.7f);
  Samples_t out(n, 0.0f);
  Biquad crack(Biquad::Shape::HighPass, 1800, 0.7f), boom(Biquad::Shape::LowPass, 180, 1.0f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The crack is gone within a few milliseconds; the boom and the 55 Hz sine carry the weight of
    // the shot after it.
    const float c = crack(rng.Signed()) * Decay(t, 0.006f);
    const float b = boom(rng.Signed()) * Decay(t, 0.12f) * 3.0f + std::sin(2 * kPi * 55 * t) * Decay(t, 0.08f);
    out[i] = 1.6f * c + b;
  }
  Normalise(out, 0.98f);
  return WithRoom(out, 1.4f, 0.35f, 0.45f, 1.2f);
}

Samples_t ShellLoad(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(0.5f), 0.0f);
  for (int k = 0; k < 2; ++k) {
    Samples_t hit = MetalHit(seed + k, 0.35f + 0.15f * k);
    // Cutting to 0.12 s removes the long ring and room tail of MetalHit and leaves only the clack.
    // The check makes sure resize can only shorten the buffer.
    if (hit.size() > static_cast<size_t>(Samples(0.12f))) hit.resize(Samples(0.12f));
    MixInto(out, hit, Samples(0.02f + 0.22f * k + 0.02f * rng.Unit()), k ? 1.0f : 0.7f);
  }
  Normalise(out, 0.9f);
  return out;
}

Samples_t EmptyClick(uint64_t seed) {
  Rng rng(seed);
  Samples_t out(Samples(0.12f), 0.0f);
  Biquad bp(Biquad::Shape::BandPass, 3200, 4.0f);
  // The decay is so short that nearly all of the 0.12 s is silence. No room is added, so the click
  // stays close and dry.
  for (size_t i = 0; i < out.size(); ++i) out[i] = bp(rng.Signed()) * Decay(i / float(kRate), 0.004f);
  Normalise(out, 0.8f);
  return out;
}

Samples_t Motor(uint64_t seed, float seconds) {
  Rng rng(seed);
  const int overlap = Samples(0.25f);
  // The surplus quarter second is handed to MakeLoop at the end, which blends it across the seam.
  const int n = Samples(seconds) + overlap;
  Samples_t out(n, 0.0f);
  Biquad hiss(Biquad::Shape::BandPass, 2400, 1.5f);
  float ph = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = 190 + 6 * std::sin(2 * kPi * 0.7f * t);
    // Phase here is in radians, unlike the cycle counts elsewhere, hence the division by 2 * kPi
    // before the saw is formed. The tone at 2 * ph stays locked an octave above the saw as the
    // pitch drifts between 184 and 196 Hz.
    ph += 2 * kPi * f / kRate;
    // A rough saw through the rotors' flutter.
    const float saw = std::fmod(ph / (2 * kPi), 1.0f) * 2 - 1;
    const float flutter = 0.75f + 0.25f * std::sin(2 * kPi * 31 * t);
    out[i] = (0.6f * saw + 0.3f * std::sin(2 * ph)) * flutter + 0.25f * hiss(rng.Signed());
  }
  out = MakeLoop(out, 1, overlap);
  Normalise(out, 0.7f);
  return out;
}

}  // namespace soundgen
