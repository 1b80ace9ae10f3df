// The night's sounds that belong to no puzzle and no creature: the knife and the fall when the
// doll catches the player, the door that shuts behind the player as the night begins, the toy
// car and the bed of whispers under the house.
#pragma once

#include <cstdint>

#include "Sounds.h"

namespace soundgen {

/// A knife driven in: a short swish of the blade, a dull wet blow and a squelch as it is pulled.
Samples_t Stab(uint64_t seed);
/// A body falling on floorboards: the heavy thud of the trunk, the limbs a moment after, the
/// boards settling.
Samples_t BodyFall(uint64_t seed);
/// A heavy door swung shut some way off: a long groan of the hinges, then the slam in its frame.
Samples_t DistantDoorShut(uint64_t seed);
/// A wind-up toy car running across a floor: a buzzing little motor and the ticking of its
/// plastic wheels, rising as it speeds away and dying as it runs down.
Samples_t ToyCar(uint64_t seed, float seconds);
/// Whispers in the dark that loop: breathy syllables with no voice in them, drifting left and
/// right. Stereo.
Samples_t Whispers(uint64_t seed, float seconds);

}  // namespace soundgen
