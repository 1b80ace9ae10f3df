/*
 * Breaks marked characters into lines, then places each line's glyphs as pixel quads with atlas
 * coordinates. The first pass only records index ranges, because vertical alignment needs the line
 * count before anything can be placed. Both passes measure with the same `advanceOf`, so breaking
 * and drawing agree.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace engine {

TextLayoutResult TextLayout::Layout(const std::vector<MarkedChar>& chars, Font& font, float pixelSize,
                                    const UiRect& rect, TextAlignment alignment, bool wrap, float lineSpacing) {
  TextLayoutResult out;
  // The negated test also turns away NaN.
  if (!(pixelSize > 0.5f) || !std::isfinite(pixelSize)) return out;
  int atlasSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 256);
  const FontAtlas& atlas = font.Atlas(atlasSize);
  out.atlas = &atlas;
  // Makes up for the rounded and clamped atlas size: 300 pixels use the 256 atlas stretched by
  // about 1.17.
  const float s = pixelSize / static_cast<float>(atlasSize);

  auto advanceOf = [&](size_t i) {
    const GlyphInfo* g = atlas.Find(chars[i].codepoint);
    float a = g ? g->advance : 0.0f;
    // Kerning belongs to a pair, so the last character and one before a newline get none.
    if (i + 1 < chars.size() && chars[i + 1].codepoint != U'\n')
      a += font.Kerning(chars[i].codepoint, chars[i + 1].codepoint, atlasSize);
    return a * s;
  };

  // Lines as [begin, end) ranges of `chars`, breaking spaces excluded.
  struct Line {
    size_t begin, end;
  };
  std::vector<Line> lines;
  const float maxWidth = rect.size().x;
  size_t i = 0;
  // `<=` gives empty text one empty line and keeps the one after a final newline: "a" plus a
  // newline yields [0,1) and [2,2). `lines` is therefore never empty, and size() - 1 below cannot
  // wrap around.
  while (i <= chars.size()) {
    size_t begin = i, lastSpace = SIZE_MAX;
    float width = 0;
    bool broke = false;
    for (; i < chars.size(); ++i) {
      char32_t cp = chars[i].codepoint;
      if (cp == U'\n') break;
      float a = advanceOf(i);
      // Spaces never force a break, and a word with no space before it on its line runs past the
      // edge instead of being split.
      if (wrap && cp != U' ' && width + a > maxWidth + 0.01f && lastSpace != SIZE_MAX) {
        lines.push_back({begin, lastSpace});
        i = lastSpace + 1;
        broke = true;
        break;
      }
      if (cp == U' ') lastSpace = i;
      width += a;
    }
    if (broke) continue;
    lines.push_back({begin, i});
    ++i;  // past the '\n' (or past the end)
  }

  out.lineCount = static_cast<int>(lines.size());
  const float ascent = atlas.ascent * s, descent = atlas.descent * s;
  const float lineHeight = atlas.lineHeight() * s * lineSpacing;
  // Ascent 10, descent -2, line height 14 and three lines give 12 + 28 = 40.
  const float blockHeight = ascent - descent + lineHeight * (lines.size() - 1);
  // Alignments count row by row from the upper left, so 5 means column 2, row 1: right, middle.
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + blockHeight * 0.5f : rect.min.y + blockHeight;

  bool first = true;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    size_t end = line.end;
    while (end > line.begin && chars[end - 1].codepoint == U' ') --end;  // trailing spaces don't count
    float width = 0;
    for (size_t k = line.begin; k < end; ++k) width += advanceOf(k);
    float penX = col == 0 ? rect.min.x : col == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
    // Lines start on whole pixels; later glyphs keep their fractional positions.
    penX = std::round(penX);
    float baseline = std::round(top - ascent - lineHeight * li);
    UiRect lineBox{{penX, baseline + descent}, {penX + width, baseline + ascent}};
    // The first box seeds the bounds, so their initial value does not stretch the union.
    if (first) out.bounds = lineBox;
    out.bounds.min = glm::min(out.bounds.min, lineBox.min);
    out.bounds.max = glm::max(out.bounds.max, lineBox.max);
    first = false;
    for (size_t k = line.begin; k < end; ++k) {
      const GlyphInfo* g = atlas.Find(chars[k].codepoint);
      if (g && g->x1 > g->x0 && g->y1 > g->y0) {
        LaidGlyph lg;
        lg.codepoint = chars[k].codepoint;
        lg.color = chars[k].color;
        // Glyph offsets grow downwards but screen y grows upwards, so `yoff2` gives the lower
        // edge, and `y1` pairs with it in the atlas coordinates.
        lg.quad = {{penX + g->xoff * s, baseline - g->yoff2 * s}, {penX + g->xoff2 * s, baseline - g->yoff * s}};
        float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
        lg.uv = {{g->x0 / w, g->y1 / h}, {g->x1 / w, g->y0 / h}};
        out.glyphs.push_back(lg);
      }
      // Advances for glyphs without a picture too, which is how spaces take up room.
      penX += advanceOf(k);
    }
  }
  return out;
}

}  // namespace engine
