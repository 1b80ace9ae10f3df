// A static triangle-mesh collider for the house's walls and floors, given as an inline list of
// vertices and triangles, as a set of boxes, or both.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  VG_COMPONENT(MeshCollider, Collider)
 public:
  /// One box of a box-set, in the object's local space.
  struct Box {
    VG_RECORD(Box)
    static void Reflect(TypeBuilder<Box>& t);
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    Quat rotation{1, 0, 0, 0};
  };

  static void Reflect(TypeBuilder<MeshCollider>& t);

  /// Local-space vertices; `triangles` holds three indices per triangle.
  Tracked<std::vector<Vec3>> vertices{this};
  Tracked<std::vector<int>> triangles{this};
  Tracked<std::vector<Box>> boxes{this};

  /// Replaces the mesh (rebuilt at the next physics step).
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  void SetBoxes(std::vector<Box> boxes);

  ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const override;
  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  ShapeKey Key() const override;

 private:
  int revision_ = 0;
};

}  // namespace engine
