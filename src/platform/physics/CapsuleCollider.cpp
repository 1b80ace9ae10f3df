/*
 * Gives a capsule collider its Bullet shape, scaled, and a coarse unscaled triangle surface. Both
 * treat the height as end to end and fall back to a sphere when it is too short for the radius.
 * Both also clamp the direction to a real axis, but only BuildShape logs a bad one.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  t.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ShapeBuild CapsuleCollider::BuildShape(const Vec3& scale, bool) const {
  if (direction < 0 || direction > 2)
    Log::Error("CapsuleCollider on '" + (gameObject() ? gameObject()->Path() : std::string("?")) +
               "': field 'direction' is " + std::to_string(direction) + " (0, 1 or 2 for x, y, z); using " +
               std::to_string(std::clamp(direction.get(), 0, 2)));
  // The clamp keeps scale[axis] in bounds: a direction of 5 becomes 2, and -1 becomes 0.
  int axis = std::clamp(direction.get(), 0, 2);
  float axisScale = scale[axis];
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, scale[i]);
  // A capsule's section must stay round, so the larger of the two cross scales wins. Along y with
  // scale (2, 1, 3), radius 0.5 becomes 1.5.
  float r = std::max(0.0005f, std::abs(radius) * across);
  // Bullet wants the length between the cap centres, so both radii come off: height 2 with radius
  // 0.5 leaves 1.
  float cylinder = std::max(0.0f, std::abs(height) * axisScale - 2 * r);
  ShapeBuild b;
  if (axis == 0) b.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 2) b.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  else b.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  return b;
}

void CapsuleCollider::AppendCapsule(const Vec3& c, float r, float h, int direction, std::vector<Vec3>& vertices,
                                    std::vector<int>& indices) {
  // Rings of a low-polygon capsule along y, then turned onto the wanted axis.
  constexpr int kSlices = 8;
  constexpr int kCapRings = 2;
  // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5, so the rings run
  // from y = -1 to y = 1.
  float half = std::max(0.0f, h * 0.5f - r);
  std::vector<std::pair<float, float>> rings;  // (y, radius)
  for (int i = 0; i <= kCapRings; ++i) {
    float a = -glm::half_pi<float>() + glm::half_pi<float>() * i / kCapRings;
    rings.push_back({-half + r * std::sin(a), r * std::cos(a)});
  }
  for (int i = 0; i <= kCapRings; ++i) {
    float a = glm::half_pi<float>() * i / kCapRings;
    rings.push_back({half + r * std::sin(a), r * std::cos(a)});
  }
  auto place = [&](Vec3 p) {
    // Both swaps are rotations, not mirrorings, so the triangles keep facing outwards on every
    // axis.
    if (direction == 0) p = Vec3(p.y, -p.x, p.z);
    else if (direction == 2) p = Vec3(p.x, -p.z, p.y);
    return c + p;
  };
  int base = static_cast<int>(vertices.size());
  for (auto& [y, rr] : rings)
    for (int s = 0; s < kSlices; ++s) {
      float a = glm::two_pi<float>() * s / kSlices;
      vertices.push_back(place(Vec3(rr * std::cos(a), y, rr * std::sin(a))));
    }
  int ringCount = static_cast<int>(rings.size());
  for (int i = 0; i + 1 < ringCount; ++i)
    for (int s = 0; s < kSlices; ++s) {
      // The modulo joins slice 7 back to slice 0, and c2 and d lie one ring higher. Six rings make
      // five bands, 80 triangles in all.
      int a = base + i * kSlices + s, b = base + i * kSlices + (s + 1) % kSlices;
      int c2 = a + kSlices, d = b + kSlices;
      indices.insert(indices.end(), {a, c2, b, b, c2, d});
    }
}

void CapsuleCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  AppendCapsule(center, std::abs(radius), std::abs(height), std::clamp(direction.get(), 0, 2), vertices, indices);
}

Collider::ShapeKey CapsuleCollider::Key() const {
  return {center->x, center->y, center->z, radius, height, static_cast<float>(direction), 0, 0};
}

}  // namespace engine
