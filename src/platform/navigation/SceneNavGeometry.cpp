// Gathers the walkable static geometry of loaded scenes for the navigation bake.
#include "platform/navigation/SceneNavGeometry.h"

#include "platform/physics/StaticGeometry.h"

namespace engine {

NavMeshSourceGeometry SceneNavGeometry::FromStaticGeometry(const StaticGeometry& g) {
  NavMeshSourceGeometry out;
  const size_t triangles = g.triangleCount();
  for (size_t t = 0; t < triangles; ++t) {
    // A triangle past the end of triangleWalkable counts as not walkable, so missing flags can
    // only make a surface block, never open it as floor.
    const uint8_t area = t < g.triangleWalkable.size() && g.triangleWalkable[t] ? 0 : NavMeshSourceGeometry::kNotWalkable;
    out.AddTriangle(g.vertices[g.indices[t * 3]], g.vertices[g.indices[t * 3 + 1]], g.vertices[g.indices[t * 3 + 2]],
                    area);
  }
  return out;
}

NavMeshSourceGeometry SceneNavGeometry::Collect(const std::vector<Scene*>& scenes, uint32_t layerMask) {
  StaticGeometry all;
  // Null scenes are skipped; the rest go into one StaticGeometry, converted once, and with no
  // scenes the loop in FromStaticGeometry adds nothing.
  for (const Scene* s : scenes)
    if (s) CollectStaticGeometry(*s, layerMask, all);
  return FromStaticGeometry(all);
}

}  // namespace engine
