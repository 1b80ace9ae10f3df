/*
 * Collects triangles in one vertex list, in the order they are added, and records runs of equal
 * texture as batches. Quads and fans are split into triangles through AddTriangle, so batching is
 * decided in one place.
 */
#include "platform/ui/UiMesh.h"

#include <cmath>

namespace engine {

void UiMesh::Clear() {
  vertices_.clear();
  batches_.clear();
}

void UiMesh::AddTriangle(const UiTexture& tex, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  // A texture used earlier but not last opens a new batch: A, B, A makes three, because merging
  // them would change what lies on top.
  if (batches_.empty() || !(batches_.back().texture == tex))
    batches_.push_back({tex, vertices_.size(), 0});
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  batches_.back().count += 3;
}

void UiMesh::AddQuad(const UiTexture& tex, const UiRect& r, const UiRect& uv, const Vec4& color) {
  UiVertex v00{r.min, uv.min, color};
  UiVertex v10{{r.max.x, r.min.y}, {uv.max.x, uv.min.y}, color};
  UiVertex v11{r.max, uv.max, color};
  UiVertex v01{{r.min.x, r.max.y}, {uv.min.x, uv.max.y}, color};
  AddTriangle(tex, v00, v10, v11);
  AddTriangle(tex, v00, v11, v01);
}

void UiMesh::AddFan(const UiTexture& tex, const std::vector<UiVertex>& fan) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) AddTriangle(tex, fan[0], fan[i], fan[i + 1]);
}

// Batches refer to vertices by index, so moving positions in place leaves them valid.
void UiMesh::Rotate(size_t first, const Vec2& centre, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  for (size_t i = first; i < vertices_.size(); ++i) {
    const Vec2 d = vertices_[i].position - centre;
    vertices_[i].position = centre + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
  }
}

}  // namespace engine
