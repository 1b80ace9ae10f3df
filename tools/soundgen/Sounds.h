// The game's synthesised sounds: each function returns samples at kRate (mono unless it says
// stereo, then interleaved left, right).
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

using Samples_t = std::vector<float>;

/// Wood under strain: stick-slip pulses through the resonances of a door or a floorboard.
Samples_t Creak(uint64_t seed, float seconds, float lowHz, float highHz, float body, bool squeal);
/// A door banging shut in its frame, with a short rattle.
Samples_t Slam(uint64_t seed, float weight);
/// A locked door tried: the handle clicks and the leaf knocks against the bolt.
Samples_t LockedRattle(uint64_t seed);
/// One step on old floorboards.
Samples_t Footstep(uint64_t seed, float weight);
/// A metal object dropped on a floor: ringing partials, a few bounces.
Samples_t MetalFall(uint64_t seed, float size);
/// A bottle that lands and rolls without breaking.
Samples_t BottleFall(uint64_t seed);
/// Glass breaking on a hard floor.
Samples_t GlassBreak(uint64_t seed);
/// A metal impact and scrape (mechanisms, hatches).
Samples_t MetalHit(uint64_t seed, float size);
/// A shotgun blast indoors: the crack, the low boom and the room answering.
Samples_t Gunshot(uint64_t seed);
/// A shell pushed into a shotgun and the action worked: two hard clicks of metal.
Samples_t ShellLoad(uint64_t seed);
/// A trigger pulled on an empty chamber: one dry click.
Samples_t EmptyClick(uint64_t seed);
/// A toy drone's motor: a buzzing whine with a flutter of its rotors (loops).
Samples_t Motor(uint64_t seed, float seconds);
/// One cycle of an old bell telephone: two seconds of ringing, two of silence (loops).
Samples_t PhoneRing();
/// A horror sting: a swelling dissonant cluster cut by a hit. Stereo.
Samples_t Sting(uint64_t seed, float seconds, float rootHz);
/// A dark ambient bed that loops: drones, moving wind and distant groans. Stereo.
Samples_t Drone(uint64_t seed, float seconds, float rootHz);
/// A looping chase cue: pulsing bass, heartbeat drum and tremolo strings. Stereo.
Samples_t Chase(uint64_t seed, int version);

}  // namespace soundgen
