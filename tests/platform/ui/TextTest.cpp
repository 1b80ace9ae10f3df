// UTF-8, colour markup, the font atlas and line layout, without a GL context.
#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMarkup.h"

using namespace engine;

namespace {

std::u32string Codepoints(const std::vector<MarkedChar>& chars) {
  std::u32string s;
  for (auto& c : chars) s.push_back(c.codepoint);
  return s;
}

}  // namespace

TEST(TextMarkup, DecodesEverySpanishLetterAndSurvivesBrokenBytes) {
  EXPECT_EQ(TextMarkup::DecodeUtf8("¡Añoranza, pingüino! ¿Qué acción?"),
            U"¡Añoranza, pingüino! ¿Qué acción?");
  EXPECT_EQ(TextMarkup::DecodeUtf8("ÁÉÍÓÚÑÜáéíóúñü€…"), U"ÁÉÍÓÚÑÜáéíóúñü€…");
  // A lone continuation byte, a cut-off sequence and an overlong encoding each become one U+FFFD.
  EXPECT_EQ(TextMarkup::DecodeUtf8("a\x80z"), U"a\uFFFDz");
  EXPECT_EQ(TextMarkup::DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(TextMarkup::DecodeUtf8("\xC0\xAF!"), U"\uFFFD\uFFFD!");
}

TEST(TextMarkup, ColourTagsColourTheirWordsAndOtherTagsStayVisible) {
  const Color base{1, 1, 1, 0.5f};
  const Color red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f}, faint{0, 0, 1, 0.25f};
  struct Case {
    const char* text;
    std::u32string shown;
    std::vector<Color> colors;  // one per shown character
  };
  const Case cases[] = {
      {"a<color=#ff0000>b</color>c", U"abc", {base, red, base}},
      {"<color=#FF0000>r<color=#00ff00>g</color>r</color>", U"rgr", {red, green, red}},
      {"<color=#0000ff80>x</color>", U"x", {faint}},  // tag alpha multiplies the label's
      {"<color=#ff0000>sin cierre", U"sin cierre", std::vector<Color>(10, red)},
      {"<b>n</b>", U"<b>n</b>", std::vector<Color>(8, base)},
      {"<color=red>x</color>", U"<color=red>x</color>", std::vector<Color>(20, base)},
      {"a < b", U"a < b", std::vector<Color>(5, base)},
      {"uno\r\ndos\tx", U"uno\ndos x", std::vector<Color>(9, base)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto out = TextMarkup::Parse(c.text, base);
    ASSERT_EQ(Codepoints(out), c.shown);
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_NEAR(out[i].color.r, c.colors[i].r, 1e-3) << i;
      EXPECT_NEAR(out[i].color.g, c.colors[i].g, 1e-3) << i;
      EXPECT_NEAR(out[i].color.b, c.colors[i].b, 1e-3) << i;
      EXPECT_NEAR(out[i].color.a, c.colors[i].a, 2e-3) << i;
    }
  }
  // Rich text off shows the tags as written.
  EXPECT_EQ(Codepoints(TextMarkup::Parse("<color=#ff0000>x</color>", base, false)), U"<color=#ff0000>x</color>");
}

TEST(FontAtlas, HoldsEverySpanishGlyphWithInk) {
  Font* font = Font::Get();
  ASSERT_NE(font, nullptr) << "DejaVu Sans (fonts-dejavu-core) is missing";
  const FontAtlas& atlas = font->Atlas(32);
  EXPECT_EQ(atlas.coverage.size(), static_cast<size_t>(atlas.width) * atlas.height);
  EXPECT_GT(atlas.ascent, 20);
  EXPECT_LT(atlas.descent, 0);
  for (char32_t cp : U"áéíóúñüÁÉÍÓÚÑÜ¡¿AZaz09€…") {
    if (cp == 0) continue;
    SCOPED_TRACE(static_cast<int>(cp));
    auto it = atlas.glyphs.find(cp);
    ASSERT_NE(it, atlas.glyphs.end());
    const GlyphInfo& g = it->second;
    ASSERT_GT(g.x1, g.x0);
    ASSERT_GT(g.y1, g.y0);
    int ink = 0;
    for (int y = g.y0; y < g.y1; ++y)
      for (int x = g.x0; x < g.x1; ++x) ink += atlas.coverage[static_cast<size_t>(y) * atlas.width + x] > 128;
    EXPECT_GT(ink, 5);
  }
  // Accented capitals reach higher than plain ones, and the inverted marks hang below the line.
  EXPECT_LT(atlas.glyphs.at(U'É').yoff, atlas.glyphs.at(U'E').yoff);
  EXPECT_GT(atlas.glyphs.at(U'¿').yoff2, 0.0f);
  // Unknown characters fall back to the replacement glyph rather than vanishing.
  EXPECT_EQ(atlas.Find(U'\u4E2D'), atlas.Find(0xFFFD));
  EXPECT_EQ(&font->Atlas(32), &atlas) << "atlases are built once per size";
}

TEST(TextLayout, WrapsAlignsAndKeepsGlyphsInsideTheRectangle) {
  Font* font = Font::Get();
  ASSERT_NE(font, nullptr);
  const Color white{1, 1, 1, 1};
  const UiRect rect{{100, 100}, {300, 400}};

  auto one = TextLayout::Layout(TextMarkup::Parse("Hola", white), *font, 20, rect, TextAlignment::UpperLeft, true);
  ASSERT_EQ(one.glyphs.size(), 4u);
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_NEAR(one.bounds.min.x, 100, 1);
  EXPECT_NEAR(one.bounds.max.y, 400, 1.5);
  for (size_t i = 1; i < one.glyphs.size(); ++i) EXPECT_GT(one.glyphs[i].quad.min.x, one.glyphs[i - 1].quad.min.x);

  // Word wrap at the rectangle's width, a forced break, and nothing sticking out sideways.
  auto wrapped = TextLayout::Layout(TextMarkup::Parse("uno dos tres cuatro cinco seis siete\nocho", white), *font, 20,
                                    rect, TextAlignment::UpperLeft, true);
  EXPECT_GE(wrapped.lineCount, 3);
  for (auto& g : wrapped.glyphs) {
    EXPECT_LE(g.quad.max.x, rect.max.x + 1);
    EXPECT_GE(g.quad.min.x, rect.min.x - 2);
  }
  EXPECT_EQ(wrapped.glyphs.back().codepoint, U'o');
  EXPECT_LT(wrapped.glyphs.back().quad.max.y, wrapped.glyphs.front().quad.min.y) << "'ocho' sits on a lower line";
  auto unwrapped = TextLayout::Layout(TextMarkup::Parse("uno dos tres cuatro cinco seis siete", white), *font, 20,
                                      rect, TextAlignment::UpperLeft, false);
  EXPECT_EQ(unwrapped.lineCount, 1);

  // Alignment moves the block to the rectangle's sides and centre.
  struct Case {
    TextAlignment a;
    float cx, cy;  // expected centre of the bounds, NaN: don't care
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {{TextAlignment::MiddleCenter, 200, 250}, {TextAlignment::LowerRight, nan, nan},
                        {TextAlignment::UpperCenter, 200, nan}};
  for (const Case& c : cases) {
    auto r = TextLayout::Layout(TextMarkup::Parse("Añoranza", white), *font, 20, rect, c.a, true);
    if (!std::isnan(c.cx)) {
      EXPECT_NEAR(r.bounds.center().x, c.cx, 1.0);
    }
    if (!std::isnan(c.cy)) {
      EXPECT_NEAR(r.bounds.center().y, c.cy, 1.0);
    }
    if (c.a == TextAlignment::LowerRight) {
      EXPECT_NEAR(r.bounds.max.x, 300, 1.0);
      EXPECT_NEAR(r.bounds.min.y, 100, 1.0);
    }
  }
  // The colour of each glyph is the colour its markup gave it.
  auto colored = TextLayout::Layout(TextMarkup::Parse("a<color=#ff0000>b</color>", white), *font, 20, rect,
                                    TextAlignment::UpperLeft, true);
  ASSERT_EQ(colored.glyphs.size(), 2u);
  EXPECT_EQ(colored.glyphs[1].color, (Color{1, 0, 0, 1}));
}
