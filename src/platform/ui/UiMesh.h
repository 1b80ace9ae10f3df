// Triangles of the interface for one frame, grouped in batches that share a texture.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class FontAtlas;

struct UiVertex {
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 uv;
  Vec4 color;
};

/// What a batch samples: nothing (plain colour), a font atlas (coverage in the red channel), or
/// a GL texture another service owns (a sprite's texture, a picture buffer).
struct UiTexture {
  enum class Kind { White, Font, External } kind = Kind::White;
  const FontAtlas* atlas = nullptr;
  unsigned external = 0;
  bool operator==(const UiTexture&) const = default;

  static UiTexture White() { return {}; }
  static UiTexture Font(const FontAtlas* a) { return {Kind::Font, a, 0}; }
  static UiTexture External(unsigned glName) { return {Kind::External, nullptr, glName}; }
};

struct UiBatch {
  UiTexture texture;
  size_t first = 0;  // first vertex
  size_t count = 0;  // vertices (a multiple of 3)
};

class UiMesh {
 public:
  void Clear();
  /// Adds one triangle; consecutive triangles with the same texture share a batch.
  void AddTriangle(const UiTexture& tex, const UiVertex& a, const UiVertex& b, const UiVertex& c);
  void AddQuad(const UiTexture& tex, const UiRect& rect, const UiRect& uv, const Vec4& color);
  /// A convex fan around vertex 0.
  void AddFan(const UiTexture& tex, const std::vector<UiVertex>& fan);
  /// Turns the vertices from `first` on by `radians` anticlockwise about `centre` (pixels).
  void Rotate(size_t first, const Vec2& centre, float radians);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  size_t triangleCount() const { return vertices_.size() / 3; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
};

}  // namespace engine
