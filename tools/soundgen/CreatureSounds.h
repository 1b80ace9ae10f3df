// The cats' and bats' sounds: each function returns mono samples at kRate.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

/// A cat purring: a low rumble pulsed at the breath, in and out, for `seconds`.
std::vector<float> Purr(uint64_t seed, float seconds);
/// A meow: a nasal voice that rises and falls, its vowel opening from "m" to "ow".
std::vector<float> Meow(uint64_t seed, float seconds, float pitchHz);
/// A cat attacking: a breathy hiss cut by a high, rough screech.
std::vector<float> CatAttack(uint64_t seed);
/// Claws raking a wooden door, a few strokes.
std::vector<float> Scratching(uint64_t seed);
/// A cat's death cry: a yowl that breaks and falls away.
std::vector<float> CatDeath(uint64_t seed);
/// A bat's screech: quick chirps high in the hearing range, falling in pitch.
std::vector<float> BatScreech(uint64_t seed, int chirps, float topHz);
/// Leathery wing beats, a flutter at `beatsPerSecond`.
std::vector<float> WingBeats(uint64_t seed, float seconds, float beatsPerSecond);

}  // namespace soundgen
