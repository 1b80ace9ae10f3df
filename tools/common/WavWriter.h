// 16-bit PCM WAV files from float samples in [-1, 1] (interleaved when there are two channels).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace generator {

inline std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int rate) {
  std::vector<uint8_t> b;
  auto put16 = [&b](uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
  };
  auto put32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // This size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples.
  put32(36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);
  put16(static_cast<uint16_t>(channels));
  put32(static_cast<uint32_t>(rate));
  // Bytes per second over all channels: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  put32(static_cast<uint32_t>(rate * channels * 2));
  put16(static_cast<uint16_t>(channels * 2));
  put16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(dataBytes);
  // Clamping first keeps the product within int16_t: 1.5 is written as 32767 and -1.5 as -32767.
  for (float v : samples) put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  return b;
}

}  // namespace generator
