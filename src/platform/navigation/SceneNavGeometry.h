// Gathers the walkable static geometry of loaded scenes for the navigation bake.
#pragma once

#include <vector>

#include "platform/navigation/NavMeshSourceGeometry.h"

namespace engine {

class Scene;

/// The triangles of the scenes' static colliders, in world space, as the bake wants them.
class SceneNavGeometry {
 public:
  static NavMeshSourceGeometry Collect(const std::vector<Scene*>& scenes);
};

}  // namespace engine
