// Rays, sweeps and overlaps against the Bullet world, for the Physics queries and the
// first-person controller; private to the physics module.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;
class btTransform;

namespace engine {

class PhysicsBodies;

/// Which Bullet objects a query sees, decided before any narrow-phase work. Two kinds:
/// a layer filter (the game's queries: a layer mask, triggers or not) and a character filter
/// (the controller's moves: solid things its layer collides with, never itself).
struct QueryFilter {
  uint32_t mask = Physics::kAllLayers;
  bool triggers = false;
  /// Character filter: objects without contact response are skipped too, and these two.
  bool character = false;
  const btCollisionObject* self = nullptr;
  const btCollisionObject* ignore = nullptr;

  static QueryFilter Layers(uint32_t layerMask, QueryTriggers triggers);
  static QueryFilter Character(uint32_t layerMask, const btCollisionObject* self, const btCollisionObject* ignore = nullptr);
  bool Accepts(const btCollisionObject* o) const;
};

/// Each query takes the world as it is: the caller syncs transforms first.
class PhysicsQueries {
 public:
  explicit PhysicsQueries(btCollisionWorld& world) : world_(world) {}

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter);
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                  const QueryFilter& filter, RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter);
  /// The closest hit of `shape` swept from `from` to `to`, skipping surfaces it is leaving.
  PhysicsWorld::SweepResult Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                  const QueryFilter& filter);
  /// The push that separates `probe` from what it overlaps, or zero.
  Vec3 Penetration(btCollisionObject& probe, const QueryFilter& filter);

 private:
  btCollisionWorld& world_;
};

}  // namespace engine
