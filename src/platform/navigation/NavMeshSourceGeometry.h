// World-space triangles a navigation mesh is baked from, with the area each walkable one gives.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// Triangle soup in world space. A triangle is walkable when its slope allows; its area index
/// (0..15) then names the navigation area it gives. Faces may wind either way.
class NavMeshSourceGeometry {
 public:
  /// Area index of triangles that block but are never walked on (walls, furniture sides).
  static constexpr uint8_t kNotWalkable = 0xff;
  static constexpr int kMaxAreas = 16;

  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, uint8_t area = 0);
  /// An axis-aligned box from its two corners (twelve triangles).
  void AddBox(const Vec3& min, const Vec3& max, uint8_t area = 0);
  /// A box placed by a world matrix: the unit cube -0.5..0.5 transformed.
  void AddBox(const Mat4& localToWorld, uint8_t area = 0);
  /// Appends another soup.
  void Append(const NavMeshSourceGeometry& other);
  void Clear();

  bool empty() const { return indices_.empty(); }
  size_t triangleCount() const { return indices_.size() / 3; }
  const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& indices() const { return indices_; }      // three per triangle
  const std::vector<uint8_t>& areas() const { return areas_; }      // one per triangle
  Vec3 boundsMin() const { return min_; }
  Vec3 boundsMax() const { return max_; }

  /// 64-bit content hash of the triangles and their areas.
  uint64_t Hash() const;

 private:
  int AddVertex(const Vec3& v);

  std::vector<float> vertices_;
  std::vector<int> indices_;
  std::vector<uint8_t> areas_;
  Vec3 min_{0, 0, 0};
  Vec3 max_{0, 0, 0};
};

}  // namespace engine
