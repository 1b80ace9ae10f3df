// Turns plain synthesised sentences into an old cassette recording of a man's notes: the
// sentences one after another with a pause, narrowed to a small recorder's band, a slow wow
// and a faster flutter of the tape's speed, a little saturation, and the tape's hiss under all
// of it, with a second of hiss before the first word and after the last.
#pragma once

#include <cstdint>
#include <vector>

namespace voicegen {

struct Tape {
  std::vector<float> samples;  // at kVoiceRate
  std::vector<float> starts;   // the second each sentence starts at
};

/// `sentences` spoken at `rate`, made into one recording; `seed` makes the hiss and the wow.
Tape TapeVoice(const std::vector<std::vector<float>>& sentences, int rate, uint64_t seed);

}  // namespace voicegen
