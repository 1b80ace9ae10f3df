// The menu's sounds: the two selection ticks, the whoosh of a panel opening, the doll's typing
// and murmur, and the comic's knock at the door and its music.
#pragma once

#include <cstdint>

#include "Sounds.h"

namespace soundgen {

/// A short, soft selection tick: a damped ping at `hz` over a tiny click. `falling` adds a
/// second, lower ping (the "back" or "confirm" tick).
Samples_t MenuTick(uint64_t seed, float hz, bool falling);
/// Air swept past: band-passed noise whose centre rises and falls over `seconds`.
Samples_t Whoosh(uint64_t seed, float seconds);
/// Someone typing on an old keyboard: clicks in bursts with short pauses, `seconds` long, loops.
Samples_t Typing(uint64_t seed, float seconds);
/// A low voice muttering words that cannot be made out: a buzzing source through two moving
/// vowel resonances, broken into syllables, with breath.
Samples_t Murmur(uint64_t seed, float seconds);
/// Three knocks on a wooden door, a pause, and the door creaking open.
Samples_t KnockAndDoor(uint64_t seed);
/// The comic's bed (stereo, interleaved): a low drone under a slow music-box tune in a minor key.
Samples_t ComicMusic(uint64_t seed, float seconds);

}  // namespace soundgen
