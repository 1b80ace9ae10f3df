// Turns a plain synthesised voice into the doll's: small and high (pitch and formants raised
// together, as a tiny throat would), a worn music-box warble, an octave-down shadow of itself, a
// rasp, a whisper of breath, a porcelain ring and the room it stands in.
#pragma once

#include <cstdint>
#include <vector>

namespace voicegen {

/// The character of one take.
struct Colour {
  float shift = 1.12f;      // pitch and formants raised by this factor (the line gets shorter)
  float wobbleHz = 0.7f;    // warble rate
  float wobbleMs = 2.0f;    // warble depth, as a delay swing
  float ringHz = 28.0f;     // rasp: amplitude ring at this rate ...
  float ringDepth = 0.2f;   // ... this deep
  float drive = 2.0f;       // soft clipping
  float shadow = 0.2f;      // gain of the octave-down copy
  float breath = 0.05f;     // gain of the whisper that follows the voice
  float roomSize = 0.6f;
  float roomWet = 0.28f;
};

/// The rate the doll's clips are written at.
constexpr int kVoiceRate = 22050;

/// `speech` at `rate`, coloured by `c`, at kVoiceRate; `seed` makes the noise of the breath.
std::vector<float> DollVoice(const std::vector<float>& speech, int rate, const Colour& c, uint64_t seed);

}  // namespace voicegen
