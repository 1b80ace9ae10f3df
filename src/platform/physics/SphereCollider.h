// A sphere-shaped collider; under a non-uniform scale the largest axis sets the radius.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  VG_COMPONENT(SphereCollider, Collider)
 public:
  static void Reflect(TypeBuilder<SphereCollider>& t);

  Tracked<float> radius{this, 0.5f};

  ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const override;
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  ShapeKey Key() const override;
};

}  // namespace engine
