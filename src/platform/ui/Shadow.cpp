/*
 * Copies a finished set of shapes into another mesh, triangle by triangle, shifted and recoloured.
 * Batches keep their textures, so glyphs and pictures keep their outlines.
 */
#include "platform/ui/Shadow.h"

#include "platform/core/TypeRegistration.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(Shadow);

void Shadow::Reflect(TypeBuilder<Shadow>& t) {
  t.Trait(kWidgetTrait);
  t.Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
}

void Shadow::AddShadow(UiMesh& mesh, const UiMesh& shapes, const Vec2& pixelsPerUnit) const {
  const Vec2 offset = effectDistance * pixelsPerUnit;
  const auto& v = shapes.vertices();
  // `shapes` is read while `mesh` grows, so the two must be separate meshes.
  for (const UiBatch& b : shapes.batches()) {
    for (size_t i = b.first; i < b.first + b.count; i += 3) {
      UiVertex tri[3] = {v[i], v[i + 1], v[i + 2]};
      for (UiVertex& x : tri) {
        x.position += offset;
        // Opacity multiplies: an effect alpha of 0.5 on a vertex at 0.4 gives 0.2.
        x.color = {effectColor.r, effectColor.g, effectColor.b, effectColor.a * x.color.a};
      }
      mesh.AddTriangle(b.texture, tri[0], tri[1], tri[2]);
    }
  }
}

}  // namespace engine
