/*
 * Passes each query on to the physics world that is current at the moment of the call, and keeps
 * no world pointer of its own. With no current world, queries report no hit or an empty list, and
 * `hit` is left as it was.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

bool Physics::queriesHitTriggers = false;

// A default-constructed hit has no collider, so both accessors answer null instead of following
// it.
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      RaycastHit* hit, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

// Turns the segment into a unit direction and a length: (0,0,0) to (0,0,5) becomes direction
// (0,0,1) with maxDistance 5. A segment shorter than 1e-6 returns false at once, since dividing by
// its length would give no usable direction.
bool Physics::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask, RaycastHit* hit,
                       QueryTriggers triggers) {
  Vec3 d = end - start;
  float len = glm::length(d);
  if (len < 1e-6f) return false;
  return Raycast(start, d / len, len, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                         uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

Vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->gravity() : Vec3(0, -9.81f, 0);
}

// Without a current world the value is dropped, and gravity() goes on answering (0, -9.81, 0).
void Physics::SetGravity(const Vec3& g) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

}  // namespace engine
