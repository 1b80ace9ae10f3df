// Sounds: the WAV and Ogg Vorbis decoders.
#include "fuzz/FuzzSupport.h"
#include "platform/audio/AudioClip.h"

// Feeds raw bytes to the clip decoder and aborts when the sample count is not a whole multiple of
// the channels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  auto clip = engine::AudioClip::FromFileData("fuzz", std::vector<uint8_t>(data, data + size));
  if (clip && clip->channels() > 0 && clip->Samples().size() % clip->channels() != 0) std::abort();
  return 0;
}
