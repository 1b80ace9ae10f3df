// Gathers the walkable static geometry of loaded scenes for the navigation bake.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/navigation/NavMeshSourceGeometry.h"

namespace engine {

class Scene;
struct StaticGeometry;

/// Turns the physics service's static collision surfaces (the one description of static
/// geometry the engine keeps) into bake input: colliders marked walkable give area 0, the
/// others only block.
class SceneNavGeometry {
 public:
  static NavMeshSourceGeometry Collect(const std::vector<Scene*>& scenes, uint32_t layerMask);
  static NavMeshSourceGeometry FromStaticGeometry(const StaticGeometry& geometry);
};

}  // namespace engine
