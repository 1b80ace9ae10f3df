// The engine's physics service: one Bullet dynamics world, stepped on the fixed step, kept in
// step with the objects' transforms, delivering trigger and contact call-backs after each step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btConvexShape;
class btTransform;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class SpringJoint;

/// Reach it with Engine::Current()->GetModule<PhysicsWorld>(). Components register themselves
/// while they are enabled on active objects; game code uses the Physics queries instead.
class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The running engine's world, created on first use; null without an engine.
  static PhysicsWorld* Current();

  void OnFixedStep(float fixedDt) override;
  void OnSceneUnloading(Scene& scene) override;

  /// One simulation step: sync transforms in, simulate, write bodies back, deliver call-backs.
  void Step(float dt);
  /// Brings the Bullet world up to date with transforms and field writes (steps and queries do).
  void SyncTransforms();

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit* hit, QueryTriggers triggers);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     uint32_t layerMask, QueryTriggers triggers);
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                  uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                       QueryTriggers triggers);

  /// Closest blocking hit of a convex shape swept from `from` to `to`, for characters: skips
  /// `self`, triggers, and layers the matrix keeps apart from `layer`. Fraction in 0..1.
  struct SweepResult {
    bool hit = false;
    float fraction = 1;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
  };
  SweepResult SweepCharacter(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                             const btCollisionObject* self, int layer);
  /// Overlaps of `probe` (a character's capsule, not necessarily in the world) with blocking
  /// colliders other than `ignore`: the push that would separate them, or zero.
  Vec3 CharacterPenetration(btCollisionObject& probe, const btCollisionObject* ignore, int layer);

  btDiscreteDynamicsWorld& bullet();
  size_t colliderCount() const;
  size_t bodyCount() const;
  /// Trigger pairs overlapping after the last step (diagnostics and tests).
  size_t triggerPairCount() const;

  // Called by the physics components.
  void AddCollider(Collider* c);
  /// `deliverExits`: the overlaps it ends are delivered as exits after the next step.
  void RemoveCollider(Collider* c, bool deliverExits);
  /// A collider about to be destroyed: the exits owed to and by it go out now, while it exists.
  void DeliverExitsNow(Collider* c);
  void RebuildCollider(Collider* c);
  void SetColliderTrigger(Collider* c, bool trigger);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  void RebuildBody(Rigidbody* b);
  void AddJoint(SpringJoint* j);
  void RemoveJoint(SpringJoint* j);
  void AddJoint(Joint* j);
  void RemoveJoint(Joint* j);
  /// Constraint joints whose Bullet constraint is in the world now (diagnostics and tests).
  size_t constraintCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
