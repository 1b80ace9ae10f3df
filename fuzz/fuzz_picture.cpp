// Pictures: the decoder with its size bound, and a read of every corner of what it decoded.
#include "fuzz/FuzzSupport.h"
#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  engine::Image image = engine::Image::LoadMemory(data, size, "fuzz.png");
  if (image.width > engine::Image::kMaxSide || image.height > engine::Image::kMaxSide) std::abort();
  image.At(0, 0);
  image.At(image.width - 1, image.height - 1);
  image.FlipVertically();
  return 0;
}
