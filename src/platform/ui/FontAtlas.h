// The glyphs of one font at one pixel size, packed into a single-channel coverage picture.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// One glyph: its box in the atlas (pixels, row 0 at the top) and its placement relative to
/// the pen on the baseline (pixels, y down as the font file has it).
struct GlyphInfo {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0;
  float advance = 0;
};

class FontAtlas {
 public:
  int pixelSize = 0;  // em size in pixels
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width * height bytes, row 0 at the top
  std::unordered_map<char32_t, GlyphInfo> glyphs;
  float ascent = 0;   // pixels above the baseline
  float descent = 0;  // pixels below the baseline (negative)
  float lineGap = 0;

  float lineHeight() const { return ascent - descent + lineGap; }
  /// The glyph of a code point, or the replacement glyph when the font lacks it.
  const GlyphInfo* Find(char32_t cp) const;

  /// Bumped when the coverage changes, so a texture made from it knows to refresh.
  uint64_t revision = 1;
};

}  // namespace engine
