// A capsule-shaped collider along one local axis: radius and total height (caps included).
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  VG_COMPONENT(CapsuleCollider, Collider)
 public:
  static void Reflect(TypeBuilder<CapsuleCollider>& t);

  Tracked<float> radius{this, 0.5f};
  /// End to end, caps included; never less than twice the radius.
  Tracked<float> height{this, 2.0f};
  /// Axis of the capsule: 0 = x, 1 = y, 2 = z.
  Tracked<int> direction{this, 1};

  ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const override;
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  ShapeKey Key() const override;

  /// Low-polygon capsule triangles (axis along y, centred on the origin) for baking.
  static void AppendCapsule(const Vec3& center, float radius, float height, int direction,
                            std::vector<Vec3>& vertices, std::vector<int>& indices);
};

}  // namespace engine
