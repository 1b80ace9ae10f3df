// Fonts: the table checks, the glyph atlas of two sizes and kerning.
#include "fuzz/FuzzSupport.h"
#include "platform/ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const auto path = fuzz::WriteScratch("fuzz.ttf", fuzz::Bytes(data, size));
  std::string why;
  std::unique_ptr<engine::Font> font = engine::Font::Load(path.string(), &why);
  if (!font) return 0;
  font->Atlas(12);
  font->Atlas(40);
  font->Kerning(U'A', U'V', 40);
  return 0;
}
