/*
 * Draws a label by laying out its marked-up text and adding one quad per glyph. Populate gets the
 * glyphs from Layout, which keeps a single result and rebuilds it when its key differs.
 */
#include "platform/ui/Text.h"

#include "platform/core/TypeRegistration.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiMesh.h"

namespace engine {

VG_REGISTER_COMPONENT(Text);

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Operation("SetText", &Text::SetText);
}

const TextLayoutResult& Text::Layout(const UiDrawContext& ctx) const {
  // Anything that affects the layout must be part of this key, or a change to it would leave the
  // old glyphs on screen. The final `true` sets it apart from the initial key.
  Cached key{text, font, fontSize, lineSpacing, ctx.alpha, ctx.placement.scale.y, color, ctx.screenRect,
             alignment, wrap, richText, true};
  if (key == cacheKey_) return cache_;
  cacheKey_ = key;
  // Cleared before the font lookup, so empty text or a font that is not found is remembered as an
  // empty result too.
  cache_ = {};
  Font* f = text.empty() ? nullptr : Font::Get(font);
  if (!f) return cache_;
  Color base = color;
  base.a *= ctx.alpha;
  float pixelSize = fontSize * ctx.placement.scale.y;
  cache_ = TextLayout::Layout(TextMarkup::Parse(text, base, richText), *f, pixelSize, ctx.screenRect, alignment, wrap,
                              lineSpacing);
  return cache_;
}

void Text::Populate(UiMesh& mesh, const UiDrawContext& ctx) const {
  const TextLayoutResult& r = Layout(ctx);
  if (!r.atlas) return;
  UiTexture tex = UiTexture::Font(r.atlas);
  for (const LaidGlyph& g : r.glyphs) mesh.AddQuad(tex, g.quad, g.uv, g.color.ToVec4());
}

}  // namespace engine
