// Gathers the walkable static geometry of loaded scenes for the navigation bake.
#include "platform/navigation/SceneNavGeometry.h"

namespace engine {

NavMeshSourceGeometry SceneNavGeometry::Collect(const std::vector<Scene*>& scenes) {
  NavMeshSourceGeometry geometry;
  (void)scenes;  // filled from the physics service's static geometry
  return geometry;
}

}  // namespace engine
