// A computed route over the navigation mesh: its corners and whether it reaches the target.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace engine {

enum class NavMeshPathStatus {
  Complete,  ///< reaches the target
  Partial,   ///< ends at the reachable point nearest the target
  Invalid,   ///< no route: the start or the target is off the mesh
};

/// Corners from the start to the end, first at the start. Reused between computations, so a
/// scratch path kept by a component allocates only once.
class NavMeshPath {
 public:
  NavMeshPathStatus status() const { return status_; }
  const std::vector<Vec3>& corners() const { return corners_; }
  /// Length along the corners.
  float Length() const;
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::Invalid;
  }

 private:
  friend class NavMesh;
  friend class NavMeshAgent;
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
  std::vector<Vec3> corners_;
};

}  // namespace engine

VG_ENUM(engine::NavMeshPathStatus, {{0, "Complete"}, {1, "Partial"}, {2, "Invalid"}});
