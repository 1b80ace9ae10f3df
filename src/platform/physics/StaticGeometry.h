// The scene's static collision surfaces as world-space triangles, for baking navigation meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Scene;

/// Triangles of the enabled, solid colliders on active objects that do not move with a simulated
/// body (kinematic bodies count as static), in world space, wound counter-clockwise seen from
/// outside. Each triangle carries its object's layer and its collider's walkable flag.
struct StaticGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;              // three per triangle
  std::vector<int> triangleLayers;       // one per triangle
  std::vector<uint8_t> triangleWalkable; // one per triangle, 1 = walkable
  size_t triangleCount() const { return indices.size() / 3; }
  void Clear();
};

/// How far from the origin static geometry may reach, in metres. A collider with a vertex
/// beyond it, or not a finite number, is left out with an error naming its object.
constexpr float kMaxStaticCoordinate = 10000.0f;

/// Gathers the static geometry of every loaded scene whose layer is in `layerMask`. Reads the
/// components directly, so it works before the first physics step.
void CollectStaticGeometry(uint32_t layerMask, StaticGeometry& out);
/// The same, into bare vertex and index arrays (appended to).
void CollectStaticGeometry(uint32_t layerMask, std::vector<Vec3>& vertices, std::vector<int>& indices);
/// The static geometry of one scene.
void CollectStaticGeometry(const Scene& scene, uint32_t layerMask, StaticGeometry& out);

}  // namespace engine
