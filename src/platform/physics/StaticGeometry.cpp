/*
 * Walks a scene's objects, filters their colliders and appends the triangles of those that stay
 * put, moved to world space by the object's matrix. The overloads build on one another: the
 * single-scene one does the work, another runs it over the loaded scenes, and the last reduces the
 * result to bare arrays.
 */
#include "platform/physics/StaticGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Collecting appends, so a reused object must be cleared first or it keeps the earlier triangles.
void StaticGeometry::Clear() {
  vertices.clear();
  indices.clear();
  triangleLayers.clear();
  triangleWalkable.clear();
}

namespace {

bool MovesWithSimulatedBody(const Collider& c) {
  // The nearest enabled Rigidbody at or above the collider decides; a kinematic one ends the
  // search as static, even below a simulated body.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->enabled()) return !b->isKinematic;
  return false;
}

}  // namespace

void CollectStaticGeometry(const Scene& scene, uint32_t layerMask, StaticGeometry& out) {
  std::vector<Vec3> local;
  std::vector<int> idx;
  for (const auto& o : scene.objects()) {
    if (o->isTemplate() || o->IsBeingDestroyed() || !o->activeInHierarchy()) continue;
    // Masking keeps the shift within 32 bits; layer 33 would test bit 1.
    if (!((layerMask >> (o->layer() & 31)) & 1u)) continue;
    for (Collider* c : o->GetComponents<Collider>()) {
      if (!c->enabled() || c->isTrigger || c->IsCharacter() || MovesWithSimulatedBody(*c)) continue;
      local.clear();
      idx.clear();
      c->AppendTriangles(local, idx);
      const Mat4& m = o->transform().localToWorldMatrix();
      // Marks where this collider's vertices begin, both to offset its indices and to take them
      // back out if one is out of range.
      const size_t first = out.vertices.size();
      bool inRange = true;
      for (const Vec3& v : local) {
        const Vec3 w(m * Vec4(v, 1.0f));
        inRange &= std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z) &&
                   std::max({std::abs(w.x), std::abs(w.y), std::abs(w.z)}) <= kMaxStaticCoordinate;
        out.vertices.push_back(w);
      }
      if (!inRange) {
        // No indices have been added yet, so cutting the vertices back removes the collider
        // completely.
        out.vertices.resize(first);
        Log::Error(o->Path() + ": " + c->Type().Name() + " reaches beyond " +
                   std::to_string(static_cast<int>(kMaxStaticCoordinate)) +
                   " m from the origin (or is not a finite size); left out of the static geometry");
        continue;
      }
      // Local indices start at 0: with 100 vertices already stored, index 2 becomes 102.
      int base = static_cast<int>(first);
      // A mirrored object turns its triangles inside out; flip them back.
      bool mirrored = glm::determinant(glm::mat3(m)) < 0;
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        out.indices.push_back(base + idx[i]);
        out.indices.push_back(base + (mirrored ? idx[i + 2] : idx[i + 1]));
        out.indices.push_back(base + (mirrored ? idx[i + 1] : idx[i + 2]));
        out.triangleLayers.push_back(o->layer());
        out.triangleWalkable.push_back(c->walkable ? 1 : 0);
      }
    }
  }
}

void CollectStaticGeometry(uint32_t layerMask, StaticGeometry& out) {
  Engine* e = Engine::Current();
  if (!e) return;
  for (Scene* s : e->scenes().loadedScenes())
    if (s) CollectStaticGeometry(*s, layerMask, out);
}

void CollectStaticGeometry(uint32_t layerMask, std::vector<Vec3>& vertices, std::vector<int>& indices) {
  // Gathered separately first, because its indices count from 0 and must be shifted past the
  // caller's existing vertices. Layers and walkable flags are dropped.
  StaticGeometry g;
  CollectStaticGeometry(layerMask, g);
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), g.vertices.begin(), g.vertices.end());
  for (int i : g.indices) indices.push_back(base + i);
}

}  // namespace engine
