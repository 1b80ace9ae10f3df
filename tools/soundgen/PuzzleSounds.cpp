/*
 * Builds short puzzle and machine sounds as sample buffers, layering struck, clicked and sung
 * parts on a timeline in seconds. The local helpers each render one dry piece, and the public
 * functions place those pieces with MixInto, borrowing Creak and MetalHit for hinges and heavy
 * metal. Pieces made in one function draw from one Rng in turn, so adding or reordering a draw
 * changes what comes after it, while Creak and MetalHit get seeds of their own. One-shot effects
 * are levelled and then given a room; the motor goes through MakeLoop instead, and the two tunes
 * stay dry.
 */
#include "PuzzleSounds.h"

#include "Dsp.h"

namespace soundgen {

namespace {

/// A damped knock on a body that rings at `hz`.
Samples_t Knock(Rng& rng, float hz, float seconds, float noise) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad body(Biquad::Shape::BandPass, hz, 3.0f), low(Biquad::Shape::LowPass, hz * 2, 0.7f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hit = rng.Signed() * Decay(t, 0.004f) * noise;
    // The burst is over in milliseconds, so a quiet sine at the body's own pitch keeps the ring
    // going for the rest of `seconds`. `noise` scales the burst alone: a larger value gives a
    // harder blow against the same ring.
    out[i] = body(hit + std::sin(2 * kPi * hz * t) * Decay(t, seconds * 0.2f) * 0.2f) * 2.5f + low(hit) * 0.6f;
  }
  return out;
}

/// A bright metal click: a few inharmonic partials that die at once.
Samples_t Click(Rng& rng, float hz, float seconds) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  const float ratios[] = {1.0f, 2.76f, 5.4f};
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float v = 0;
    // Dividing by the ratio weakens the upper partials, so the one at 5.4 times `hz` has under a
    // fifth of the strength of the lowest.
    for (float r : ratios) v += std::sin(2 * kPi * hz * r * t) / r;
    out[i] = v * Decay(t, seconds * 0.18f) + 0.3f * rng.Signed() * Decay(t, 0.002f);
  }
  return out;
}

/// A square wave note with a little vibrato, its edges softened.
Samples_t Note(float hz, float seconds, float gain) {
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  Biquad soft(Biquad::Shape::LowPass, 3500, 0.7f);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Phase is counted in cycles and summed sample by sample, so the vibrato bends the pitch
    // without a jump in the wave. It swings 0.6% either way, six times a second.
    phase += hz * (1 + 0.006f * std::sin(2 * kPi * 6 * t)) / kRate;
    const float sq = std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
    out[i] = gain * soft(sq) * Window(t, seconds, 0.005f, seconds * 0.3f);
  }
  return out;
}

}  // namespace

Samples_t ChestOpen(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  // `out` starts empty and gets its length from what is mixed in. The hinge's 1.4 s start at 0.25
  // s and run to 1.65 s, so the lid's thump at 1.6 s falls on the end of the creak.
  MixInto(out, Knock(rng, 180, 0.25f, 1.0f), 0, 0.8f);
  MixInto(out, Click(rng, 1900, 0.12f), Samples(0.03f), 0.25f);
  MixInto(out, Creak(seed + 1, 1.4f, 28, 90, 1.2f, false), Samples(0.25f), 0.9f);
  MixInto(out, Knock(rng, 120, 0.4f, 1.4f), Samples(1.6f), 0.9f);
  Normalise(out, 0.8f);
  return WithRoom(out, 0.7f, 0.5f, 0.18f, 0.6f);
}

Samples_t SafeOpen(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  float t = 0;
  for (int k = 0; k < 7; ++k) {
    MixInto(out, Click(rng, rng.Range(2600, 3200), 0.05f), Samples(t), 0.35f);
    t += rng.Range(0.07f, 0.11f);
  }
  // The seven gaps average 0.09 s, which puts `t` near 0.63 s after the clicks and 0.78 s after
  // this pause. The bolts then land at about 0.78 and 0.90 s and the hinge starts at 1.13 s, all
  // shifting together with the random gaps.
  t += 0.15f;
  for (int k = 0; k < 2; ++k) MixInto(out, MetalHit(seed + 10 + k, 0.6f), Samples(t + 0.12f * k), 0.5f);
  MixInto(out, Creak(seed + 20, 1.2f, 60, 180, 0.6f, true), Samples(t + 0.35f), 0.6f);
  Normalise(out, 0.8f);
  return WithRoom(out, 0.6f, 0.45f, 0.15f, 0.5f);
}

Samples_t PlaceObject(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  MixInto(out, Knock(rng, 240, 0.3f, 1.0f), 0, 1.0f);
  MixInto(out, Click(rng, 2300, 0.1f), Samples(0.06f), 0.35f);
  Normalise(out, 0.75f);
  return WithRoom(out, 0.5f, 0.5f, 0.12f, 0.3f);
}

Samples_t Choir(uint64_t seed, float seconds, float rootHz) {
  Rng rng(seed);
  const int n = Samples(seconds);
  Samples_t out(n, 0.0f);
  // A minor chord with a flattened fifth above, each note sung by three slightly detuned voices.
  const float notes[] = {1.0f, 1.189f, 1.414f, 2.0f};
  struct Voice {
    float hz, phase, wobble;
  };
  // Twelve voices, three to a note, each up to 0.8% off pitch with its own start phase and wobble
  // rate, so they beat against each other and do not fuse into one tone.
  std::vector<Voice> voices;
  for (float r : notes)
    for (int k = 0; k < 3; ++k) voices.push_back({rootHz * r * rng.Range(0.992f, 1.008f), rng.Unit(), rng.Range(4.5f, 6.0f)});
  // An "aah" that closes to "ooh": two formants gliding down.
  Biquad f1(Biquad::Shape::BandPass, 750, 4), f2(Biquad::Shape::BandPass, 1150, 5), breath(Biquad::Shape::BandPass, 1800, 1);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, u = t / seconds;
    // The formants glide from 750 to 400 Hz and from 1150 to 700 Hz. Moving the filters every 64
    // samples is fine enough for so slow a glide and saves recomputing them on each sample.
    if (i % 64 == 0) {
      f1.Set(Biquad::Shape::BandPass, 750 - 350 * u, 4);
      f2.Set(Biquad::Shape::BandPass, 1150 - 450 * u, 5);
    }
    float src = 0;
    for (Voice& v : voices) {
      v.phase += v.hz * (1 + 0.01f * std::sin(2 * kPi * v.wobble * t)) / kRate;
      src += 2 * std::fmod(v.phase, 1.0f) - 1;  // a buzzing saw, shaped by the formants
    }
    // Dividing by the number of voices keeps the source within -1 to 1 however many are added
    // above, so its balance with the breath holds.
    src /= static_cast<float>(voices.size());
    // The power pulls the peak forward: it comes where u^0.6 is 0.5, at about u = 0.31. The choir
    // therefore swells over the first third, fades over the rest and ends at zero.
    const float swell = std::sin(kPi * std::pow(u, 0.6f));
    out[i] = (f1(src) * 1.2f + f2(src) * 0.7f + 0.05f * breath(rng.Signed())) * swell;
  }
  Normalise(out, 0.7f);
  return WithRoom(out, 1.3f, 0.3f, 0.5f, 1.5f);
}

Samples_t CoinDrop(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  float t = 0, g = 0.8f;
  for (int k = 0; k < 5; ++k) {
    MixInto(out, Click(rng, rng.Range(3800, 5200), 0.09f), Samples(t), g);
    // The gaps widen from 0.05 to 0.17 s and add up to 0.55 s, which is where the landing knock
    // falls. Each clink has three quarters of the gain of the one before.
    t += 0.05f + 0.03f * k;
    g *= 0.75f;
  }
  MixInto(out, Knock(rng, 420, 0.15f, 0.6f), Samples(t), 0.5f);
  Normalise(out, 0.7f);
  return WithRoom(out, 0.3f, 0.6f, 0.1f, 0.2f);
}

Samples_t MotorLoop(uint64_t seed, float seconds) {
  Rng rng(seed);
  // The extra 0.1 s is the stretch MakeLoop blends to hide the seam; it must equal the overlap
  // passed at the end.
  const int n = Samples(seconds + 0.1f);
  Samples_t out(n, 0.0f);
  Biquad hum(Biquad::Shape::LowPass, 300, 0.8f), whine(Biquad::Shape::BandPass, 1400, 8);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float saw = 2 * std::fmod(110 * t, 1.0f) - 1;
    out[i] = hum(saw) * 0.5f + whine(rng.Signed()) * 0.8f + 0.15f * std::sin(2 * kPi * 880 * t);
  }
  Normalise(out, 0.5f);
  return MakeLoop(out, 1, Samples(0.1f));
}

// The notes are fixed, so the seed has no effect and each of the two tunes comes out the same
// every time.
Samples_t Jingle(uint64_t seed, bool rising) {
  (void)seed;
  // Semitones above C5: the start climbs an arpeggio, the win runs up and holds the top.
  const int start[] = {0, 4, 7, 12};
  const int win[] = {0, 4, 7, 12, 7, 12, 16, 19};
  const int* notes = rising ? start : win;
  // These counts must match the lengths of the two arrays, since the pointer carries no size.
  const int count = rising ? 4 : 8;
  const float step = rising ? 0.11f : 0.1f;
  Samples_t out;
  for (int k = 0; k < count; ++k) {
    // Twelve semitones double the pitch: 0 gives 523.25 Hz and 12 gives 1046.5 Hz.
    const float hz = 523.25f * std::pow(2.0f, notes[k] / 12.0f);
    const bool last = k == count - 1;
    // Notes before the last run 1.2 steps, so each overlaps the next a little. The start jingle's
    // last note begins at 0.33 s and ends at 0.83 s.
    MixInto(out, Note(hz, last ? 0.5f : step * 1.2f, 0.5f), Samples(step * k));
  }
  Normalise(out, 0.6f);
  return out;
}

Samples_t Eject(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  MixInto(out, Knock(rng, 150, 0.3f, 1.2f), 0, 1.0f);
  const int n = Samples(0.35f);
  Samples_t twang(n, 0.0f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The time inside the brackets counts twice towards the pitch: the phase is 260t - 120t², so
    // the heard frequency is 260 - 240t, falling from 260 to 176 Hz over the 0.35 s.
    twang[i] = std::sin(2 * kPi * (260 - 120 * t) * t) * Decay(t, 0.09f);
  }
  MixInto(out, twang, Samples(0.02f), 0.4f);
  const int m = Samples(0.5f);
  Samples_t slide(m, 0.0f);
  Biquad band(Biquad::Shape::BandPass, 900, 1.5f);
  for (int i = 0; i < m; ++i) {
    const float t = static_cast<float>(i) / kRate;
    slide[i] = band(rng.Signed()) * Window(t, 0.5f, 0.05f, 0.25f);
  }
  MixInto(out, slide, Samples(0.1f), 0.5f);
  Normalise(out, 0.75f);
  return WithRoom(out, 0.5f, 0.5f, 0.12f, 0.3f);
}

Samples_t Lever(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  float t = 0;
  for (int k = 0; k < 6; ++k) {
    MixInto(out, Click(rng, rng.Range(1500, 1800), 0.06f), Samples(t), 0.4f);
    // The ratchet slows as it goes, with gaps growing from 0.06 to 0.11 s. They total 0.51 s, and
    // the clank lands there.
    t += 0.06f + 0.01f * k;
  }
  MixInto(out, MetalHit(seed + 1, 1.8f), Samples(t), 0.9f);
  Normalise(out, 0.8f);
  return WithRoom(out, 0.8f, 0.4f, 0.2f, 0.6f);
}

Samples_t DialTurn(uint64_t seed) {
  Rng rng(seed);
  Samples_t out;
  // Four teeth of the ratchet pass as the dial turns, the fourth drops into the notch.
  float t = 0.02f;
  for (int k = 0; k < 4; ++k) {
    const bool notch = k == 3;
    MixInto(out, Click(rng, rng.Range(2400, 2900) * (notch ? 0.8f : 1.0f), notch ? 0.07f : 0.035f), Samples(t),
            notch ? 0.7f : 0.3f);
    t += rng.Range(0.09f, 0.12f);
  }
  // `t` is now one gap of 0.09 to 0.12 s past the last click. Stepping back 0.1 s sets the knock
  // within 10 ms before or 20 ms after that click, so the two are heard as one.
  MixInto(out, Knock(rng, 520, 0.08f, 0.5f), Samples(t - 0.1f), 0.4f);
  // Metal rubbing on metal between the clicks.
  const int n = Samples(t);
  Samples_t rub(n, 0.0f);
  Biquad band(Biquad::Shape::BandPass, 3800, 3);
  for (int i = 0; i < n; ++i) rub[i] = band(rng.Signed()) * Window(static_cast<float>(i) / kRate, t, 0.03f, 0.08f);
  MixInto(out, rub, 0, 0.08f);
  Normalise(out, 0.8f);
  return WithRoom(out, 0.4f, 0.6f, 0.1f, 0.2f);
}

Samples_t MachineTune(uint64_t seed, int bars) {
  (void)seed;
  // Eighth notes at 150 a minute, A minor; two bars of melody, each over one bass note.
  const float step = 0.2f;
  const int melody[] = {12, 15, 19, 15, 17, 15, 12, 10, 12, 15, 19, 22, 19, 17, 15, 14};
  const int bass[] = {0, 0, 5, 7};
  // A bar is eight steps, or 1.6 s. The melody repeats after two bars but the bass after four, so
  // `bars` should be a multiple of four for the loop to hold the whole pattern.
  const int steps = 8 * bars;
  const int length = Samples(step * steps);
  Samples_t out(length, 0.0f);
  // Mixed round the end of the buffer, so the tails of the last notes sound under the first.
  auto wrap = [&](const Samples_t& note, int at, float g) {
    // The modulo keeps every write inside the fixed buffer, whatever the note's length, so the
    // loop stays exactly as long as its steps.
    for (size_t i = 0; i < note.size(); ++i) out[(at + i) % length] += note[i] * g;
  };
  for (int k = 0; k < steps; ++k) {
    const float hz = 220.0f * std::pow(2.0f, melody[k % 16] / 12.0f);
    wrap(Note(hz, step * 0.9f, 0.35f), Samples(step * k), 1.0f);
    // The bass is struck twice a bar and held for 3.6 of its 4 steps, while its pitch changes only
    // with the bar: 55, 55, 73.4 and 82.4 Hz.
    if (k % 4 == 0) {
      const float low = 55.0f * std::pow(2.0f, bass[(k / 8) % 4] / 12.0f);
      wrap(Note(low, step * 3.6f, 0.5f), Samples(step * k), 1.0f);
    }
  }
  Normalise(out, 0.6f);
  return out;
}

}  // namespace soundgen
