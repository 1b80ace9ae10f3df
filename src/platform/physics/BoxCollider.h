// A box-shaped collider: size and centre in the object's local space.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  VG_COMPONENT(BoxCollider, Collider)
 public:
  static void Reflect(TypeBuilder<BoxCollider>& t);

  /// Full edge lengths before the object's scale.
  Tracked<Vec3> size{this, Vec3(1, 1, 1)};
  void SetSize(const Vec3& s) { size = s; }

  ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const override;
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  ShapeKey Key() const override;

  /// The triangles of a box (12, outward facing) appended in the given frame.
  static void AppendBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                        std::vector<Vec3>& vertices, std::vector<int>& indices);
};

}  // namespace engine
