// The puzzles' sounds: the chest, the safe, the board's dials, the goat's head and the diamond
// button fitted, the mirrors' choir, the claw machine's coin, motor, tunes and music, the scanner
// spitting out a plush, the lever and the sting as the last door opens.
#pragma once

#include <cstdint>

#include "Sounds.h"

namespace soundgen {

/// An old chest opened: the latch knocks, the lid's hinges groan, the lid thumps back.
Samples_t ChestOpen(uint64_t seed);
/// A heavy safe opened: the dial's clicks, the bolts thrown, the steel door's long hinge.
Samples_t SafeOpen(uint64_t seed);
/// Something fitted into its place: a knock of wood and a short metal click.
Samples_t PlaceObject(uint64_t seed);
/// Far voices singing one low chord: detuned vowels swelling and dying away.
Samples_t Choir(uint64_t seed, float seconds, float rootHz);
/// A coin dropped into a machine's slot: clinks down the chute and lands in the box.
Samples_t CoinDrop(uint64_t seed);
/// A small electric motor with a gearbox whine; loops.
Samples_t MotorLoop(uint64_t seed, float seconds);
/// A toy machine's square-wave tune: `rising` is the start jingle, otherwise the win fanfare.
Samples_t Jingle(uint64_t seed, bool rising);
/// A hatch pushing something out: a thud, a spring's twang and a slide.
Samples_t Eject(uint64_t seed);
/// A dial turned one step: the ratchet clicking under the fingers, the last click into its notch.
Samples_t DialTurn(uint64_t seed);
/// The claw machine's own little tune, square waves over a bass in a minor key; loops.
Samples_t MachineTune(uint64_t seed, int bars);
/// A big lever pulled down: ratchet clicks and a heavy clank at the end of its travel.
Samples_t Lever(uint64_t seed);

}  // namespace soundgen
