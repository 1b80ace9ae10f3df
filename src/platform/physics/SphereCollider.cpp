/*
 * Supplies a sphere to Bullet as a shape, to static geometry as triangles, and to the sync as a
 * key that reveals edits.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistration.h"
#include "platform/physics/CapsuleCollider.h"

namespace engine {

VG_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) { t.Field("radius", &SphereCollider::radius); }

ShapeBuild SphereCollider::BuildShape(const Vec3& scale, bool) const {
  ShapeBuild b;
  float s = std::max({scale.x, scale.y, scale.z});
  // Radius 0.5 under scale (1, 3, 2) gives 1.5; the floor keeps a zero radius from making an empty
  // shape.
  b.shape = std::make_unique<btSphereShape>(std::max(0.0005f, std::abs(radius) * s));
  return b;
}

void SphereCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  // A capsule of zero length is a sphere.
  float r = std::abs(radius);
  // Left unscaled: CollectStaticGeometry applies the object's matrix.
  CapsuleCollider::AppendCapsule(center, r, 2 * r, 1, vertices, indices);
}

Collider::ShapeKey SphereCollider::Key() const { return {center->x, center->y, center->z, radius, 0, 0, 0, 0}; }

}  // namespace engine
