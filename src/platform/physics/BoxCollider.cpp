/*
 * Gives a box collider its two forms: a Bullet shape with the object's scale applied, and twelve
 * unscaled triangles. The Bullet shape leaves the centre out, while the triangles include it.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/TypeRegistration.h"
#include "platform/physics/BulletConvert.h"

namespace engine {

VG_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Field("size", &BoxCollider::size); }

ShapeBuild BoxCollider::BuildShape(const Vec3& scale, bool) const {
  // Negative sizes or scales are made positive, and a flat box keeps some thickness: size (2, 0,
  // 2) at scale 1 gives half extents (1, 0.0005, 1).
  Vec3 half = glm::max(glm::abs(size.get() * scale) * 0.5f, Vec3(0.0005f));
  ShapeBuild b;
  auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
  // Bullet keeps its margin inside the box; thin boxes (floors, panels) need a thinner one.
  float smallest = std::min({half.x, half.y, half.z});
  // A half extent of 0.01 gives a margin of 0.005; a unit cube keeps 0.04.
  box->setMargin(std::min(0.04f, smallest * 0.5f));
  b.shape = std::move(box);
  return b;
}

void BoxCollider::AppendBox(const Vec3& c, const Vec3& s, const Quat& q, std::vector<Vec3>& vertices,
                            std::vector<int>& indices) {
  int base = static_cast<int>(vertices.size());
  Vec3 h = s * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 5 is (+x, -y, +z). The face
    // table depends on this numbering.
    Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    vertices.push_back(c + q * corner);
  }
  // Counter-clockwise seen from outside.
  static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},  // -z, +z
                                   {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},  // -y, +y
                                   {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}}; // -x, +x
  for (auto& f : faces)
    for (int k : f) indices.push_back(base + k);
}

void BoxCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  AppendBox(center, size, Quat(1, 0, 0, 0), vertices, indices);
}

Collider::ShapeKey BoxCollider::Key() const {
  return {center->x, center->y, center->z, size->x, size->y, size->z, 0, 0};
}

}  // namespace engine
