// World-space triangles a navigation mesh is baked from.
#include "platform/navigation/NavMeshSourceGeometry.h"

#include <cstring>

#include "platform/navigation/Fnv1a.h"

namespace engine {

// Gathers loose triangles into flat arrays for a bake, with an area byte beside each triangle.
// Boxes and appended soups all pass through AddTriangle and from there through AddVertex, so the
// arrays and the running bounds grow together. Corners are never shared: a point used by two
// triangles is stored twice. The first vertex sets the bounds outright, because growing them from
// zero would pull in the origin.
int NavMeshSourceGeometry::AddVertex(const Vec3& v) {
  if (vertices_.empty()) {
    min_ = max_ = v;
  } else {
    min_ = glm::min(min_, v);
    max_ = glm::max(max_, v);
  }
  vertices_.push_back(v.x);
  vertices_.push_back(v.y);
  vertices_.push_back(v.z);
  return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavMeshSourceGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, uint8_t area) {
  indices_.push_back(AddVertex(a));
  indices_.push_back(AddVertex(b));
  indices_.push_back(AddVertex(c));
  areas_.push_back(area);
}

void NavMeshSourceGeometry::AddBox(const Vec3& min, const Vec3& max, uint8_t area) {
  Mat4 m = glm::translate(Mat4(1.0f), (min + max) * 0.5f);
  m = glm::scale(m, max - min);
  AddBox(m, area);
}

void NavMeshSourceGeometry::AddBox(const Mat4& localToWorld, uint8_t area) {
  Vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the x, y and z side, so corner 5 is (0.5, -0.5, 0.5); the face
    // table relies on this numbering.
    Vec4 p((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
    c[i] = Vec3(localToWorld * p);
  }
  // Faces as corner quads; every face gets the box's area and the slope test decides which
  // of them can be walked on (in practice the top).
  static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : faces) {
    AddTriangle(c[f[0]], c[f[1]], c[f[2]], area);
    AddTriangle(c[f[0]], c[f[2]], c[f[3]], area);
  }
}

void NavMeshSourceGeometry::Append(const NavMeshSourceGeometry& other) {
  // Counted before the loop, so appending a soup to itself doubles it and still ends.
  const size_t triangles = other.triangleCount();
  for (size_t t = 0; t < triangles; ++t) {
    Vec3 v[3];
    for (int k = 0; k < 3; ++k) {
      const int i = other.indices_[t * 3 + k];
      v[k] = Vec3(other.vertices_[i * 3], other.vertices_[i * 3 + 1], other.vertices_[i * 3 + 2]);
    }
    AddTriangle(v[0], v[1], v[2], other.areas_[t]);
  }
}

void NavMeshSourceGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
  areas_.clear();
  min_ = max_ = Vec3(0);
}

// Covers raw bytes in stored order, so the order of adding triangles matters; the bounds are left
// out because they follow from the vertices.
uint64_t NavMeshSourceGeometry::Hash() const {
  Fnv1a h;
  h.Add(vertices_.data(), vertices_.size() * sizeof(float));
  h.Add(indices_.data(), indices_.size() * sizeof(int));
  h.Add(areas_.data(), areas_.size());
  return h.value();
}

}  // namespace engine
