/*
 * Finds a code point's glyph, falling back to U+FFFD, then the question mark, then null.
 */
#include "platform/ui/FontAtlas.h"

namespace engine {

const GlyphInfo* FontAtlas::Find(char32_t cp) const {
  auto it = glyphs.find(cp);
  if (it != glyphs.end()) return &it->second;
  it = glyphs.find(0xFFFD);
  if (it != glyphs.end()) return &it->second;
  it = glyphs.find(U'?');
  return it != glyphs.end() ? &it->second : nullptr;
}

}  // namespace engine
