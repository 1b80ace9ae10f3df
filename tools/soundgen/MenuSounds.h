// The menu's interface sounds: the two selection ticks and the whoosh of a panel opening.
#pragma once

#include <cstdint>

#include "Sounds.h"

namespace soundgen {

/// A short, soft selection tick: a damped ping at `hz` over a tiny click. `falling` adds a
/// second, lower ping (the "back" or "confirm" tick).
Samples_t MenuTick(uint64_t seed, float hz, bool falling);
/// Air swept past: band-passed noise whose centre rises and falls over `seconds`.
Samples_t Whoosh(uint64_t seed, float seconds);

}  // namespace soundgen
