// A shape that paths go around while it is enabled, carved out of the navigation mesh.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };

/// Carves its shape, grown by the agent radius, out of the tiles it overlaps while it is
/// enabled and active; disabling it gives the surface back. Moving it further than
/// `carvingMoveThreshold` (or turning it) carves it again at the new place.
class NavMeshObstacle : public Component {
  VG_COMPONENT(NavMeshObstacle, Component)

 public:
  static void Reflect(TypeBuilder<NavMeshObstacle>& t);
  ~NavMeshObstacle() override;

  NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
  Vec3 center{0, 0, 0};  ///< in the object's local space
  Vec3 size{1, 1, 1};    ///< box size, local space
  float radius = 0.5f;   ///< capsule
  float height = 2.0f;   ///< capsule
  bool carving = true;   ///< off: the obstacle is ignored by paths
  float carvingMoveThreshold = 0.1f;
  /// Lift the carving while the obstacle moves and carve again once it has stood still for
  /// `carvingTimeToStationary` seconds (saves tile rebuilds for things carried about).
  bool carveOnlyStationary = false;
  float carvingTimeToStationary = 0.5f;

  /// True while the obstacle is cut out of the current mesh.
  bool isCarved() const { return carvedId_ != 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  /// Carves again when it moved, turned or the mesh was replaced (`force`).
  void Sync(NavMesh& mesh, bool force, float dt = 0.0f);
  void Carve(NavMesh& mesh);
  void ShapeNow(Vec3 out[2]) const;
  void Uncarve(NavMesh* mesh);

  NavMesh::ObstacleId carvedId_ = 0;
  Vec3 carvedPosition_{0, 0, 0};
  Quat carvedRotation_{1, 0, 0, 0};
  Vec3 carvedScale_{1, 1, 1};
  Vec3 carvedShape_[2] = {};  // centre and size, or centre and (radius, height, shape)
  bool warnedFull_ = false;
  Vec3 lastPosition_{0, 0, 0};
  Quat lastRotation_{1, 0, 0, 0};
  float stillFor_ = 0.0f;
};

}  // namespace engine

VG_ENUM(engine::NavMeshObstacleShape, {{0, "Box"}, {1, "Capsule"}});
