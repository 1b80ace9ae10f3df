// Places a label's characters: line breaks, word wrap, alignment, glyph boxes in pixels.
#pragma once

#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMarkup.h"

namespace engine {

class Font;
class FontAtlas;

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct LaidGlyph {
  char32_t codepoint;
  UiRect quad;  // screen pixels
  UiRect uv;    // in the atlas, 0..1 (uv.min at quad.min)
  Color color;
};

struct TextLayoutResult {
  const FontAtlas* atlas = nullptr;
  std::vector<LaidGlyph> glyphs;  // visible glyphs only (no spaces)
  int lineCount = 0;
  UiRect bounds;  // union of the lines' pen boxes (ascent to descent, pen start to end)
};

class TextLayout {
 public:
  /// Lays `chars` out in `rect` (pixels) at an em size of `pixelSize`. With `wrap` a line
  /// breaks at the last space before it would overflow the rectangle's width; a word longer
  /// than the width stays whole. '\n' always breaks.
  static TextLayoutResult Layout(const std::vector<MarkedChar>& chars, Font& font, float pixelSize,
                                 const UiRect& rect, TextAlignment alignment, bool wrap, float lineSpacing = 1.0f);
};

}  // namespace engine

VG_ENUM(engine::TextAlignment, {{0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"},
                                {4, "MiddleCenter"}, {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"},
                                {8, "LowerRight"}});
