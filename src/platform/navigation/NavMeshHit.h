// The answer of a nearest-walkable-point query.
#pragma once

#include <limits>

#include "platform/core/Math.h"

namespace engine {

/// Where the walkable surface was found. `hit` is false when nothing lay within the distance.
struct NavMeshHit {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = std::numeric_limits<float>::infinity();
  int mask = 0;  ///< area mask bit of the polygon found
  bool hit = false;
};

}  // namespace engine
