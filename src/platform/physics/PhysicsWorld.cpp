/*
 * Owns the Bullet world and passes the engine's calls on to the parts that work on it: the bodies,
 * the transform sync, the contacts and the queries. A step brings the engine's changes into
 * Bullet, simulates once, writes the moved bodies back and then delivers contacts, and that order
 * matters. The game's queries sync first so that they see the latest transforms, while the two
 * character calls do not. Add, remove and rebuild requests go to PhysicsBodies, where rebuilds are
 * only marked and done later.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/TransformSync.h"

namespace engine {

using bt::ToBt;
using bt::ToVec3;

namespace {

/// Bullet's world, which ends each step by listing the simulated bodies it moved (the awake
/// ones) where it would hand poses to motion states: the write-back then visits those bodies
/// and no others, and Bullet spends nothing on interpolating poses nobody reads.
class SteppedWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Must be set before the first step, since it is used without a null check. Entries are only
  // appended here; emptying the list is left to its users.
  std::vector<BodyRecord*>* moved = nullptr;

 protected:
  void synchronizeMotionStates() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      // Bullet keeps kinematic bodies in this list as well, so they are filtered out below: their
      // poses come from the engine and must not be written back to it.
      btRigidBody* b = m_nonStaticRigidBodies[i];
      // Only bodies carry a rigid body of Bullet's; colliders' own objects are plain ones.
      if (b->isActive() && !b->isStaticOrKinematicObject())
        if (PhysicsObjectInfo* info = InfoOf(b)) moved->push_back(static_cast<BodyRecord*>(info));
    }
  }
};

}  // namespace

/// The Bullet world and the four parts that work on it, in the order they must be torn down
/// (bodies before the world they sit in).
struct PhysicsWorld::Impl {
  // Members are built in this order and destroyed in reverse. Each one holds pointers or
  // references to earlier ones, so moving a line can leave a part using something not yet built or
  // already gone.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &config};
  ContactTracker contacts;
  PhysicsBodies bodies;
  TransformSync sync{bodies};
  PhysicsQueries queries{world};

  explicit Impl(PhysicsWorld& owner) : bodies(owner, world, contacts) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Sleeping bodies keep their boxes; moved static objects update theirs explicitly.
    world.setForceUpdateAllAabbs(false);
    // Done in the constructor's body, when both the world and the bodies' list exist.
    world.moved = &bodies.moved;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
// Defaulted here because Impl is a complete type only in this file, and destroying it needs that.
PhysicsWorld::~PhysicsWorld() = default;

// Null when no engine is running, so callers must check.
PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  return e ? &e->GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::OnFixedStep(float fixedDt) { Step(fixedDt); }

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  Impl& m = *impl_;
  // Bullet asks the pair filter when two boxes start to overlap and then keeps the pair, so
  // existing pairs must be put through it again when the matrix changes.
  if (m.bodies.RefreshLayerMasks()) m.bodies.RefilterAllPairs();
  m.sync.SyncIn();
  // Comes after the sync because constraints are built on the bodies, which must be up to date by
  // then.
  m.bodies.SyncConstraints();
  // Spring forces go in before the simulation, which uses them up and clears them at its end. The
  // index and the size read on each pass keep the loop valid if the list grows meanwhile.
  for (size_t i = 0; i < m.bodies.joints.size(); ++i) m.bodies.joints[i]->ApplyForces(dt);
  // Zero substeps makes Bullet take a single step of exactly `dt`, with no time carried over: 0.02
  // is simulated as one step of 0.02. It also means the moved bodies are listed once per call.
  m.world.stepSimulation(dt, 0, dt);
  m.sync.WriteBack();
  // Last, so that contact handlers see transforms that already hold this step's result.
  m.contacts.CollectAndDeliver();
}

void PhysicsWorld::SyncTransforms() { impl_->sync.SyncIn(); }

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
  // Objects of a scene that goes away leave quietly: no exits into a half-unloaded scene.
  impl_->bodies.RemoveScene(scene);
}

Vec3 PhysicsWorld::gravity() const { return ToVec3(impl_->world.getGravity()); }

// Bullet's own setter passes the new value only to bodies that are awake. The loop also reaches
// sleeping ones and wakes them, or a body at rest would ignore the change.
void PhysicsWorld::SetGravity(const Vec3& g) {
  impl_->world.setGravity(ToBt(g));
  auto& bodies = impl_->bodies.bodies;
  // Slots can be empty, and a record may have no Bullet body yet, so both are checked.
  // `useGravity` is read from the component, not from the copy in the record.
  for (size_t i = 0; i < bodies.slotCount(); ++i)
    if (BodyRecord* r = bodies[i]; r && r->body && r->rigidbody->useGravity) {
      r->body->setGravity(ToBt(g));
      r->body->activate(true);
    }
}

// Objects added directly through this reference have no record, so the queries and the list of
// moved bodies pass them over.
btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return impl_->world; }
size_t PhysicsWorld::colliderCount() const { return impl_->bodies.colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.bodies.size(); }
size_t PhysicsWorld::triggerPairCount() const { return impl_->contacts.triggerPairCount(); }

void PhysicsWorld::AddCollider(Collider* c) { impl_->bodies.AddCollider(c); }
void PhysicsWorld::RemoveCollider(Collider* c, bool deliverExits) { impl_->bodies.RemoveCollider(c, deliverExits); }
void PhysicsWorld::DeliverExitsNow(Collider* c) { impl_->contacts.DeliverExitsOfNow(*c); }
// Only marks the collider, so several calls before the next sync cost one rebuild. A collider that
// is not in this world is ignored.
void PhysicsWorld::RebuildCollider(Collider* c) {
  if (c->world_ == this) impl_->bodies.MarkColliderDirty(c);
}
void PhysicsWorld::SetColliderTrigger(Collider* c, bool trigger) {
  // Written before the switch and even for a collider outside this world, so the component holds
  // the new value whenever its object is built. Setting the value the record already has ends no
  // pairs and rebuilds nothing.
  c->isTrigger = trigger;
  if (c->world_ == this && c->record_ && c->record_->trigger != trigger) impl_->bodies.SwitchTrigger(c);
}
void PhysicsWorld::AddBody(Rigidbody* b) { impl_->bodies.AddBody(b); }
void PhysicsWorld::RemoveBody(Rigidbody* b) { impl_->bodies.RemoveBody(b); }
void PhysicsWorld::RebuildBody(Rigidbody* b) {
  if (b->world_ == this) impl_->bodies.MarkBodyDirty(b);
}
void PhysicsWorld::AddJoint(SpringJoint* j) { impl_->bodies.AddJoint(j); }
void PhysicsWorld::RemoveJoint(SpringJoint* j) { impl_->bodies.RemoveJoint(j); }
void PhysicsWorld::AddJoint(Joint* j) { impl_->bodies.AddJoint(j); }
void PhysicsWorld::RemoveJoint(Joint* j) { impl_->bodies.RemoveJoint(j); }
// Counts the constraints Bullet holds now, not the joints added: one whose bodies are not ready is
// left out, and spring joints work by forces instead.
size_t PhysicsWorld::constraintCount() const { return static_cast<size_t>(impl_->world.getNumConstraints()); }

// ------------------------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit* hit, QueryTriggers triggers) {
  // A query may come between steps, after the game has moved things, so pending changes are
  // brought in first. The other layer-mask queries below do the same.
  impl_->sync.SyncIn();
  return impl_->queries.Raycast(origin, direction, maxDistance, QueryFilter::Layers(layerMask, triggers), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
  impl_->sync.SyncIn();
  return impl_->queries.RaycastAll(origin, direction, maxDistance, QueryFilter::Layers(layerMask, triggers));
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
  impl_->sync.SyncIn();
  return impl_->queries.SphereCast(origin, radius, direction, maxDistance, QueryFilter::Layers(layerMask, triggers), hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  impl_->sync.SyncIn();
  return impl_->queries.OverlapSphere(center, radius, QueryFilter::Layers(layerMask, triggers));
}

// Does not sync, so the caller must have called SyncTransforms if anything moved. The layer picks
// a row of the matrix as the mask, and `self` keeps the character from hitting its own object.
PhysicsWorld::SweepResult PhysicsWorld::SweepCharacter(const btConvexShape& shape, const btTransform& from,
                                                       const btTransform& to, const btCollisionObject* self,
                                                       int layer) {
  return impl_->queries.Sweep(shape, from, to, QueryFilter::Character(impl_->bodies.LayerMask(layer), self));
}

Vec3 PhysicsWorld::CharacterPenetration(btCollisionObject& probe, const btCollisionObject* ignore, int layer) {
  // The probe is passed as `self`, so it never collides with itself if it is also in the world;
  // `ignore` leaves out one more object.
  return impl_->queries.Penetration(probe, QueryFilter::Character(impl_->bodies.LayerMask(layer), &probe, ignore));
}

}  // namespace engine
