#include "platform/ui/Text.h"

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

TextLayoutResult Text::Layout(const UiDrawContext& ctx) const {
  Font* f = Font::Get(font);
  if (!f || text.empty()) return {};
  Color base = color;
  base.a *= ctx.alpha;
  float pixelSize = fontSize * ctx.placement.scale.y;
  return TextLayout::Layout(TextMarkup::Parse(text, base, richText), *f, pixelSize, ctx.screenRect, alignment, wrap,
                            lineSpacing);
}

void Text::Populate(UiMesh& mesh, const UiDrawContext& ctx) const {
  TextLayoutResult r = Layout(ctx);
  if (!r.atlas) return;
  UiTexture tex = UiTexture::Font(r.atlas);
  for (const LaidGlyph& g : r.glyphs) mesh.AddQuad(tex, g.quad, g.uv, g.color.ToVec4());
}

}  // namespace engine
