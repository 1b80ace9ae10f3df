/*
 * Keeps Bullet's collision objects, bodies and constraints in step with the engine's colliders,
 * rigidbodies and joints. Adding a component only makes a record and queues its id; ProcessDirty
 * later does the building, colliders first, because attaching or detaching a part queues its body.
 * SyncConstraints needs bodies that are built and in the world, so it belongs after ProcessDirty.
 * Throughout, an object leaves the Bullet world before it or its shape is freed, and constraints
 * go before the bodies they join.
 */
#include "platform/physics/PhysicsBodies.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"

namespace engine {

using bt::ToBt;
using bt::ToVec3;

namespace {

btTransform PoseOf(const Transform& t) { return ToBt(t.position(), t.rotation()); }

// Bullet multiplies motion by these per axis: {true, false, false} gives (0, 1, 1), which stops x
// and leaves y and z free.
btVector3 Factors(const std::array<bool, 3>& frozen) {
  return btVector3(frozen[0] ? 0.f : 1.f, frozen[1] ? 0.f : 1.f, frozen[2] ? 0.f : 1.f);
}

}  // namespace

Vec3 PhysicsBodies::AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// The offset takes the signed scale and then the rotation, while the returned pose has no scale,
// because the shape is built with it: an offset of (1,0,0) at scale 2 lands 2 units along the
// object's own x axis.
btTransform PhysicsBodies::ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  Quat q = t.rotation();
  Vec3 p = t.position() + q * (c.ShapeOffset() * t.lossyScale());
  return ToBt(p, q);
}

// Decides which overlapping pairs Bullet may keep. Objects without a record fall back on Bullet's
// group and mask test; for the others the checks run from cheap exclusions to the layer matrix.
struct PhysicsBodies::PairFilter : btOverlapFilterCallback {
  const PhysicsBodies* bodies = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) {
      return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
             (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
    }
    if (a->rigidbody && a->rigidbody == b->rigidbody) return false;  // parts of one body
    if (!a->movable && !b->movable) return false;                     // static against static
    // Two solids that forces cannot move, such as a kinematic body and a wall, have nothing to
    // resolve; with a trigger among them the pair stays, so that the overlap can be noticed.
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
    // Layer 3 against layer 5 tests bit 5 of layer 3's mask. Only one side's mask is read, so the
    // matrix must be symmetric for the answer not to depend on the order of the pair. The & 31
    // keeps the shift within the 32 bits.
    return (bodies->LayerMask(a->layer) >> (b->layer & 31)) & 1u;
  }
};

PhysicsBodies::PhysicsBodies(PhysicsWorld& owner, btDiscreteDynamicsWorld& world, ContactTracker& contacts)
    : owner_(owner), world_(world), filter_(std::make_unique<PairFilter>()), contacts_(contacts) {
  filter_->bodies = this;
  // The pair cache holds a bare pointer, so filter_ must stay alive for as long as pairs are being
  // tested.
  world_.getBroadphase()->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  RefreshLayerMasks();
}

PhysicsBodies::~PhysicsBodies() {
  // Constraints first: they hold the bodies.
  for (Joint* j : constraintJoints) {
    DropConstraint(j);
    // With world_ null, the joint's own destructor and OnDisable no longer call back into the
    // world.
    j->world_ = nullptr;
  }
  // Take every Bullet object out while the records its call-backs read still exist.
  for (size_t i = 0; i < colliders.slotCount(); ++i)
    if (ColliderRecord* r = colliders[i]) {
      RemoveFromWorld(r);
      r->collider->record_ = nullptr;
      r->collider->world_ = nullptr;
      colliders.Remove(r);
    }
  for (size_t i = 0; i < bodies.slotCount(); ++i)
    if (BodyRecord* r = bodies[i]) {
      RemoveFromWorld(r);
      r->rigidbody->record_ = nullptr;
      r->rigidbody->world_ = nullptr;
      bodies.Remove(r);
    }
  for (SpringJoint* j : joints) j->world_ = nullptr;
}

// ---------------------------------------------------------------- the layer matrix

bool PhysicsBodies::RefreshLayerMasks() {
  bool changed = false;
  for (int i = 0; i < 32; ++i) {
    uint32_t m = ProjectSettings::CollisionMask(i);
    // Compared before the overwrite, so the result says whether any of the 32 masks differs from
    // the stored one.
    changed |= m != layerMasks_[i];
    layerMasks_[i] = m;
  }
  return changed;
}

void PhysicsBodies::RefilterAllPairs() {
  // Bullet asks the filter only when a pair first overlaps: every object goes in again, so
  // pairs the matrix now forbids end and pairs it now allows begin, and sleeping bodies wake to
  // fall through what no longer holds them.
  for (size_t i = 0; i < colliders.slotCount(); ++i)
    if (ColliderRecord* r = colliders[i]; r && r->own && InWorld(r)) {
      // Leaving the world ends the object's pairs, and entering it again makes Bullet ask the
      // filter afresh.
      RemoveFromWorld(r);
      AddToWorld(r);
    }
  for (size_t i = 0; i < bodies.slotCount(); ++i)
    if (BodyRecord* r = bodies[i]; r && r->body && InWorld(r)) {
      RemoveFromWorld(r);
      AddToWorld(r);
      if (r->dynamic) r->body->activate(true);
    }
}

// ---------------------------------------------------------------- Bullet membership

void PhysicsBodies::AddToWorld(PhysicsObjectInfo* info) {
  // Adding twice, or adding a record with no Bullet object yet, does nothing, so callers need not
  // check first.
  if (!info->bullet || info->inWorld) return;
  if (auto* body = btRigidBody::upcast(info->bullet)) {
    world_.addRigidBody(body);
  } else {
    // These bits count only where PairFilter falls back on them; between two recorded objects the
    // filter decides without them.
    int group = info->movable ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    int mask = info->movable ? btBroadphaseProxy::AllFilter : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    world_.addCollisionObject(info->bullet, group, mask);
  }
  info->inWorld = true;
}

void PhysicsBodies::RemoveFromWorld(PhysicsObjectInfo* info) {
  if (!info->inWorld) return;
  info->inWorld = false;
  if (auto* body = btRigidBody::upcast(info->bullet)) world_.removeRigidBody(body);
  else world_.removeCollisionObject(info->bullet);
}

// An object has a broadphase handle only while it is in the world; outside it there are no bounds
// to refresh.
void PhysicsBodies::UpdateBounds(btCollisionObject* o) {
  if (o && o->getBroadphaseHandle()) world_.updateSingleAabb(o);
}

// Wakes the simulated bodies whose bounds touch this object's. It needs the broadphase handle, so
// call it before the object is removed from the world and after it is added; otherwise it does
// nothing.
void PhysicsBodies::WakeAround(btCollisionObject* o) {
  if (!o || !o->getBroadphaseHandle()) return;
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (auto* b = btRigidBody::upcast(obj); b && !b->isStaticOrKinematicObject()) b->activate(true);
      return true;
    }
  } waker;
  btVector3 mn, mx;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
  // The margin catches bodies that rest on the shape with a small gap: over a top at y = 1, one
  // whose bounds begin at 1.04 is still woken.
  btVector3 pad(0.05f, 0.05f, 0.05f);
  world_.getBroadphase()->aabbTest(mn - pad, mx + pad, waker);
}

// ---------------------------------------------------------------- changes

Rigidbody* PhysicsBodies::BodyFor(const Collider& c) const {
  // Starts at the collider's own object and climbs, so the nearest body wins. A Rigidbody not
  // registered with this world is passed over and the search goes on to the parents.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->world_ == &owner_ && b->record_) return b;
  return nullptr;
}

void PhysicsBodies::MarkColliderDirty(Collider* c) {
  // Ids are queued, not pointers: the component may be destroyed before the queue is worked off.
  // Each id is held once, so several changes cost one rebuild.
  if (std::find(dirtyColliders_.begin(), dirtyColliders_.end(), c->Id()) == dirtyColliders_.end())
    dirtyColliders_.push_back(c->Id());
}

void PhysicsBodies::MarkBodyDirty(Rigidbody* b) {
  if (std::find(dirtyBodies_.begin(), dirtyBodies_.end(), b->Id()) == dirtyBodies_.end())
    dirtyBodies_.push_back(b->Id());
}

// Colliders come first so that the part lists are complete when BuildBody reads them; ten changed
// parts of one body still lead to a single rebuild.
void PhysicsBodies::ProcessDirty() {
  if (!dirtyColliders_.empty()) {
    std::vector<ObjectId> list;
    // The queue is swapped out, so an id marked during the loop goes into a fresh list and does
    // not disturb the one being walked.
    list.swap(dirtyColliders_);
    for (ObjectId id : list)
      if (auto* c = dynamic_cast<Collider*>(Object::Resolve(id)); c && c->world_ == &owner_ && c->record_) {
        DetachCollider(c->record_);
        AttachCollider(c);
      }
  }
  if (!dirtyBodies_.empty()) {
    std::vector<ObjectId> list;
    list.swap(dirtyBodies_);
    // The body may have been destroyed, removed or moved to another world since it was queued,
    // hence the checks before it is built.
    for (ObjectId id : list)
      if (auto* b = dynamic_cast<Rigidbody*>(Object::Resolve(id)); b && b->world_ == &owner_ && b->record_) BuildBody(b);
  }
}

// Takes the collider out of Bullet at once and leaves its return to the next ProcessDirty. Exits
// are queued only on the change from trigger to solid, before the record's flag is overwritten.
void PhysicsBodies::SwitchTrigger(Collider* c) {
  ColliderRecord* r = c->record_;
  if (!r) return;
  if (r->trigger && !c->isTrigger) contacts_.QueueExitsOf(*c);
  r->trigger = c->isTrigger;
  DetachCollider(r);
  MarkColliderDirty(c);
}

// ---------------------------------------------------------------- colliders

void PhysicsBodies::Enlist(PhysicsObjectInfo& r, const Component& c) {
  r.world = &owner_;
  r.contacts = &contacts_;
  r.changes = &changes;
  r.object = c.gameObject();
  r.Watch(c.gameObject()->transform());
}

// Only registers the collider; its Bullet object or its place in a body comes with the next
// ProcessDirty. A second call for the same world does nothing.
void PhysicsBodies::AddCollider(Collider* c) {
  if (c->world_ == &owner_) return;
  ColliderRecord* r = colliders.Add();
  Enlist(*r, *c);
  r->collider = c;
  c->world_ = &owner_;
  c->record_ = r;
  MarkColliderDirty(c);
}

void PhysicsBodies::RemoveCollider(Collider* c, bool deliverExits) {
  if (c->world_ != &owner_) return;
  // Contacts are settled while the collider still has its record. Without deliverExits they are
  // dropped with no exit queued, which is how RemoveScene clears a scene.
  if (deliverExits) contacts_.QueueExitsOf(*c);
  else contacts_.Forget(*c);
  if (ColliderRecord* r = c->record_) {
    DetachCollider(r);
    colliders.Remove(r);
  }
  c->record_ = nullptr;
  c->world_ = nullptr;
}

/// Takes a collider out of Bullet: its own object leaves the world, or its body loses the part
/// (and leaves the world until it is rebuilt, since its shape refers to the part's).
void PhysicsBodies::DetachCollider(ColliderRecord* r) {
  if (r->character) characters.erase(std::remove(characters.begin(), characters.end(), r), characters.end());
  if (r->own) {
    // Must come before the removal, which takes away the broadphase handle WakeAround relies on.
    WakeAround(r->own.get());
    RemoveFromWorld(r);
    r->own.reset();
    r->bullet = nullptr;
  }
  if (r->part) {
    if (BodyRecord* br = r->part->record_) {
      auto& parts = br->parts;
      parts.erase(std::remove(parts.begin(), parts.end(), r->collider), parts.end());
      RemoveFromWorld(br);
      MarkBodyDirty(r->part);
    }
    r->part = nullptr;
  }
  // Freed last, once neither the collider's own object nor a body in the world is using the shape.
  r->shape = ShapeBuild();
}

/// Gives a collider its place in Bullet: a part of the nearest body, or an object of its own.
void PhysicsBodies::AttachCollider(Collider* c) {
  ColliderRecord* r = c->record_;
  GameObject* go = c->gameObject();
  r->object = go;
  r->layer = go->layer();
  // A character never counts as a trigger, whatever isTrigger says, and never joins a Rigidbody
  // above it.
  r->trigger = c->isTrigger && !c->IsCharacter();
  r->character = c->IsCharacter();
  r->key = c->Key();
  r->scale = PhysicsBodies::AbsScale(c->transform());
  Rigidbody* body = c->IsCharacter() ? nullptr : BodyFor(*c);
  r->rigidbody = body;
  // A trigger under a body is movable too: it gets an object of its own, which is made kinematic
  // below.
  r->movable = body != nullptr || r->character;
  r->dynamic = false;
  if (r->character) characters.push_back(r);
  // A solid collider under a body gets no object of its own. Its shape waits for BuildBody,
  // because whether the body is simulated decides between a hull and a mesh.
  if (body && !r->trigger) {
    r->part = body;
    body->record_->parts.push_back(c);
    RemoveFromWorld(body->record_);
    MarkBodyDirty(body);
    return;
  }
  r->shape = c->BuildShape(r->scale, false);
  // A collider with nothing to build stays registered but has no Bullet object until it is marked
  // dirty and built again.
  if (!r->shape.shape) return;
  r->own = std::make_unique<btCollisionObject>();
  r->bullet = r->own.get();
  r->own->setCollisionShape(r->shape.shape.get());
  // The user pointer is untyped, so the record is cast to its base first; it must be read back as
  // that same type.
  r->own->setUserPointer(static_cast<PhysicsObjectInfo*>(r));
  r->own->setWorldTransform(PhysicsBodies::ColliderPose(*c));
  int flags = 0;
  // Overlaps are still found, but they push nothing.
  if (r->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (r->movable) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r->own->setActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  r->own->setCollisionFlags(flags);
  r->own->setFriction(c->friction);
  r->own->setRestitution(c->bounciness);
  // The pose just set already matches this transform version.
  r->syncedVersion = c->transform().version();
  AddToWorld(r);
  WakeAround(r->own.get());
}

// ---------------------------------------------------------------- bodies

void PhysicsBodies::AddBody(Rigidbody* b) {
  if (b->world_ == &owner_) return;
  BodyRecord* r = bodies.Add();
  Enlist(*r, *b);
  r->rigidbody = b;
  b->world_ = &owner_;
  b->record_ = r;
  // The body itself is built in ProcessDirty, but the record exists from here on, so BodyFor can
  // already find it for the colliders queued below.
  MarkBodyDirty(b);
  // Colliders below it become its parts (or triggers moving with it).
  for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true))
    if (c->world_ == &owner_) MarkColliderDirty(c);
}

void PhysicsBodies::RemoveBody(Rigidbody* b) {
  if (b->world_ != &owner_) return;
  if (BodyRecord* r = b->record_) {
    if (r->body) {
      // The Bullet body is about to go, so this is the last moment to bring its velocities into
      // the component's fields.
      b->MirrorVelocities();
      WakeAround(r->body.get());
      ReleaseConstraintsOf(r->body.get());
    }
    RemoveFromWorld(r);
    // The moved and awake lists hold bare record pointers, which would dangle once the record is
    // removed below.
    ForgetMotion(r);
    for (Collider* p : r->parts) {
      if (p->record_) {
        // The link is cut here so that the later DetachCollider does not look for a body that is
        // gone; the queued rebuild then finds a body further up or makes the collider static.
        p->record_->part = nullptr;
        p->record_->shape = ShapeBuild();
        MarkColliderDirty(p);
      }
    }
    bodies.Remove(r);
  }
  b->record_ = nullptr;
  // Triggers that moved with it stay where they are until rebuilt as static.
  for (size_t i = 0; i < colliders.slotCount(); ++i)
    if (ColliderRecord* r = colliders[i]; r && r->rigidbody == b) {
      r->rigidbody = nullptr;
      MarkColliderDirty(r->collider);
    }
  b->world_ = nullptr;
}

void PhysicsBodies::ApplyBodySettings(Rigidbody& b) {
  BodyRecord* r = b.record_;
  btRigidBody* body = r->body.get();
  // The record notes the raw field values, not the clamped ones passed to Bullet.
  r->drag = b.drag;
  r->angularDrag = b.angularDrag;
  r->useGravity = b.useGravity;
  r->freezePosition = b.freezePosition;
  r->freezeRotation = b.freezeRotation;
  r->detection = static_cast<int>(b.collisionDetection.get());
  // Bullet reads damping as the share of velocity lost per second, so a drag of 2.5 acts as 1.
  body->setDamping(std::clamp(b.drag.get(), 0.0f, 1.0f), std::clamp(b.angularDrag.get(), 0.0f, 1.0f));
  int flags = body->getFlags();
  if (b.useGravity) {
    body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(world_.getGravity());
  } else {
    // The flag is needed as well as the zero vector: addRigidBody would otherwise give the body
    // the world's gravity when it enters.
    body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  body->setLinearFactor(Factors(b.freezePosition));
  body->setAngularFactor(Factors(b.freezeRotation));
  // Bullet scales impulses by the factors but not a velocity already there.
  body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
  body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
  if (b.collisionDetection == CollisionDetection::Continuous && body->getCollisionShape()) {
    btVector3 mn, mx;
    btTransform id;
    id.setIdentity();
    body->getCollisionShape()->getAabb(id, mn, mx);
    btVector3 half = (mx - mn) * 0.5f;
    // Half extents of (0.5, 0.1, 1) give 0.1, hence a motion threshold of 0.05 and a swept sphere
    // of radius 0.08 that fits inside the shape. The floor of 0.001 keeps the threshold above
    // zero, which Bullet takes as continuous detection being off.
    float smallest = std::max(0.001f, std::min({half.x(), half.y(), half.z()}));
    body->setCcdMotionThreshold(smallest * 0.5f);
    body->setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
  }
  if (r->dynamic) body->activate(true);
}

// Replaces the Bullet body with one made from the current fields and parts. The old velocities and
// sleep state are read before the old body goes, and are put back after the new one has its
// settings.
void PhysicsBodies::BuildBody(Rigidbody* b) {
  BodyRecord* r = b->record_;
  btVector3 linear = ToBt(b->velocityField_), angular = ToBt(b->angularVelocityField_);
  bool wasSleeping = false;
  if (r->body) {
    // A rebuilt body keeps going as it went, unless its fields were written meanwhile.
    if (b->velocityField_.get() == b->mirroredVelocity_) linear = r->body->getLinearVelocity();
    if (b->angularVelocityField_.get() == b->mirroredAngularVelocity_) angular = r->body->getAngularVelocity();
    wasSleeping = r->body->getActivationState() == ISLAND_SLEEPING;
    // Constraints point at the old body and wake it when dropped, so they must go while it still
    // exists.
    ReleaseConstraintsOf(r->body.get());
    RemoveFromWorld(r);
    ForgetMotion(r);
    r->body.reset();
  }
  // The old body is gone by now, so the shapes it pointed to can be freed.
  r->compound.reset();
  r->empty.reset();
  GameObject* go = b->gameObject();
  r->object = go;
  r->layer = go->layer();
  r->rigidbody = b;
  r->movable = true;
  r->kinematic = b->isKinematic;
  r->dynamic = !b->isKinematic;
  r->mass = b->mass;
  r->trigger = false;

  for (Collider* p : r->parts) {
    ColliderRecord* pr = p->record_;
    pr->scale = PhysicsBodies::AbsScale(p->transform());
    pr->key = p->Key();
    // Built here, not when the part was attached, because a change of isKinematic also changes the
    // shape a mesh needs.
    pr->shape = p->BuildShape(pr->scale, r->dynamic);
  }
  btCollisionShape* shape = nullptr;
  // Parts that built no shape are left out, since the compound, friction and bounciness below take
  // every listed part to have one.
  std::vector<Collider*> usable;
  for (Collider* p : r->parts)
    if (p->record_->shape.shape) usable.push_back(p);
  r->parts = usable;
  if (r->parts.empty()) {
    // Bullet needs some shape even for a body without colliders; this tiny sphere gets no contact
    // response and no inertia below.
    r->empty = std::make_unique<btSphereShape>(0.001f);
    shape = r->empty.get();
  } else if (r->parts.size() == 1 && r->parts[0]->gameObject() == go && r->parts[0]->ShapeOffset() == Vec3(0)) {
    // Used directly only when the part's pose equals the body's: same object and no offset.
    // Otherwise the compound carries the difference.
    shape = r->parts[0]->record_->shape.shape.get();
  } else {
    r->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(r->parts.size()));
    // Children are placed relative to the body: with no rotation, a body at (0,1,0) and a collider
    // at (0,3,0) give a child at (0,2,0).
    btTransform inv = PoseOf(go->transform()).inverse();
    for (Collider* p : r->parts) r->compound->addChildShape(inv * PhysicsBodies::ColliderPose(*p), p->record_->shape.shape.get());
    shape = r->compound.get();
  }
  float mass = 0.0f;
  if (r->dynamic) {
    mass = b->mass;
    // Written as !(mass > 0) so that NaN is caught along with zero and negatives; Bullet would
    // take a mass of zero as a body that cannot move.
    if (!(mass > 0) || !std::isfinite(mass)) {
      Log::Error("Rigidbody on '" + go->Path() + "': field 'mass' is " + std::to_string(b->mass) +
                 ", which a simulated body cannot have; using 1");
      mass = 1.0f;
    }
  }
  btVector3 inertia(0, 0, 0);
  if (r->dynamic && !r->parts.empty()) shape->calculateLocalInertia(mass, inertia);
  // There is no motion state, so the start pose is given explicitly below.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = PoseOf(go->transform());
  r->body = std::make_unique<btRigidBody>(info);
  r->bullet = r->body.get();
  r->body->setUserPointer(static_cast<PhysicsObjectInfo*>(r));
  if (!r->dynamic) {
    r->body->setCollisionFlags(r->body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    r->body->setActivationState(DISABLE_DEACTIVATION);
  }
  if (r->parts.empty()) {
    r->body->setCollisionFlags(r->body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    // A Bullet body has one friction and one bounciness, so the first part's values stand for the
    // whole body.
    r->body->setFriction(r->parts[0]->friction);
    r->body->setRestitution(r->parts[0]->bounciness);
  }
  ApplyBodySettings(*b);
  if (r->dynamic) {
    // Comes after ApplyBodySettings, which sets the factors that cancel motion along frozen axes.
    r->body->setLinearVelocity(linear * r->body->getLinearFactor());
    r->body->setAngularVelocity(angular * r->body->getAngularFactor());
  }
  r->syncedVersion = go->transform().version();
  AddToWorld(r);
  // ApplyBodySettings has just woken the body, so sleep is restored here, but only if it has no
  // velocity; a speed written to the fields keeps it awake.
  if (r->dynamic && wasSleeping && linear.isZero() && angular.isZero()) r->body->setActivationState(ISLAND_SLEEPING);
  if (r->dynamic) {
    // Brings the fields in line with the new body, so that the next rebuild can tell a written
    // velocity from a mirrored one.
    b->MirrorVelocities();
    awake.push_back(r);  // so that falling asleep at once still reaches the fields
  }
}

void PhysicsBodies::ForgetMotion(BodyRecord* r) {
  moved.erase(std::remove(moved.begin(), moved.end(), r), moved.end());
  awake.erase(std::remove(awake.begin(), awake.end(), r), awake.end());
}

// ---------------------------------------------------------------- joints and scenes

void PhysicsBodies::AddJoint(SpringJoint* j) {
  if (j->world_ == &owner_) return;
  j->world_ = &owner_;
  joints.push_back(j);
}

void PhysicsBodies::RemoveJoint(SpringJoint* j) {
  if (j->world_ != &owner_) return;
  joints.erase(std::remove(joints.begin(), joints.end(), j), joints.end());
  j->world_ = nullptr;
}

// Colliders go first and without exits, then bodies, then both kinds of joint. Ids still in the
// dirty queues do no harm: ProcessDirty skips what is no longer registered.
void PhysicsBodies::RemoveScene(const Scene& scene) {
  auto inScene = [&](const Component* c) { return c->gameObject() && c->gameObject()->scene() == &scene; };
  std::vector<Collider*> cs;
  for (size_t i = 0; i < colliders.slotCount(); ++i)
    if (ColliderRecord* r = colliders[i]; r && inScene(r->collider)) cs.push_back(r->collider);
  for (Collider* c : cs) RemoveCollider(c, false);
  std::vector<Rigidbody*> bs;
  for (size_t i = 0; i < bodies.slotCount(); ++i)
    if (BodyRecord* r = bodies[i]; r && inScene(r->rigidbody)) bs.push_back(r->rigidbody);
  for (Rigidbody* b : bs) RemoveBody(b);
  // Gathered before removal, because RemoveJoint erases from the very list being walked.
  std::vector<SpringJoint*> js;
  for (SpringJoint* j : joints)
    if (inScene(j)) js.push_back(j);
  for (SpringJoint* j : js) RemoveJoint(j);
  std::vector<Joint*> cjs;
  for (Joint* j : constraintJoints)
    if (inScene(j)) cjs.push_back(j);
  for (Joint* j : cjs) RemoveJoint(j);
}

// ---------------------------------------------------------------- constraints

void PhysicsBodies::AddJoint(Joint* j) {
  if (j->world_ == &owner_) return;
  // Only enlists the joint; its constraint is made by SyncConstraints once the bodies are ready.
  j->world_ = &owner_;
  constraintJoints.push_back(j);
}

void PhysicsBodies::RemoveJoint(Joint* j) {
  if (j->world_ != &owner_) return;
  DropConstraint(j);
  constraintJoints.erase(std::remove(constraintJoints.begin(), constraintJoints.end(), j), constraintJoints.end());
  j->world_ = nullptr;
}

void PhysicsBodies::DropConstraint(Joint* j) {
  if (!j->constraint_) return;
  world_.removeConstraint(j->constraint_.get());
  // Bodies woken, so that what the joint held does not stay asleep in the air.
  for (btRigidBody* held : {&j->constraint_->getRigidBodyA(), &j->constraint_->getRigidBodyB()})
    if (!held->isStaticOrKinematicObject()) held->activate(true);
  // Freed only after its two bodies were read from it above.
  j->constraint_.reset();
  j->builtA_ = j->builtB_ = nullptr;
}

// Must be called while the body is still alive, because dropping a constraint touches both of its
// bodies.
void PhysicsBodies::ReleaseConstraintsOf(const btRigidBody* body) {
  for (Joint* j : constraintJoints)
    if (j->constraint_ && (j->builtA_ == body || j->builtB_ == body)) DropConstraint(j);
}

// Compares each joint with what its constraint was built from, then keeps, drops or rebuilds the
// constraint. Changing a field therefore needs no notification; it is noticed here.
void PhysicsBodies::SyncConstraints() {
  auto usable = [this](Rigidbody* b) -> BodyRecord* {
    if (!b || b->world_ != &owner_ || !b->record_) return nullptr;
    BodyRecord* r = b->record_;
    return r->body && InWorld(r) ? r : nullptr;
  };
  for (Joint* j : constraintJoints) {
    // The rest pose: the poses at the first step the joint is in, or at the step after its ends
    // or axes were changed.
    j->Configure();
    BodyRecord* a = usable(j->GetComponent<Rigidbody>());
    Rigidbody* other = j->connectedBody.Get();
    BodyRecord* b = usable(other);
    // A connected body that was named and is gone holds nothing; nor does one not in the world.
    const bool connectedMissing = j->connectedBody.Id() && !b;
    // At least one end must be dynamic: between two ends that forces cannot move there is nothing
    // to solve.
    const bool wanted = j->isActiveAndEnabled() && a && !connectedMissing && (a->dynamic || (b && b->dynamic));
    if (!wanted) {
      DropConstraint(j);
      continue;
    }
    // With no connected body named, the other end is Bullet's shared fixed body, and frameB is
    // then in world space.
    btRigidBody* bodyB = b ? b->body.get() : &btTypedConstraint::getFixedBody();
    const auto limits = j->Limits();
    // Any one difference forces a rebuild. A new anchor, for example, makes Configure raise
    // configuredVersion_ from 1 to 2 while builtFrames_ is still 1.
    if (j->constraint_ && j->builtA_ == a->body.get() && j->builtB_ == bodyB && j->builtLimits_ == limits &&
        j->builtCollision_ == j->enableCollision && j->builtFrames_ == j->configuredVersion_)
      continue;
    DropConstraint(j);
    const btTransform frameA = ToBt(j->frameOriginA_, j->frameRotationA_);
    const btTransform frameB = ToBt(j->frameOriginB_, j->frameRotationB_);
    j->constraint_ = j->MakeConstraint(*a->body, *bodyB, frameA, frameB);
    j->builtA_ = a->body.get();
    j->builtB_ = bodyB;
    j->builtLimits_ = limits;
    j->builtCollision_ = j->enableCollision;
    j->builtFrames_ = j->configuredVersion_;
    // Bullet's argument says whether to disable collisions between the two bodies, hence the
    // negation. It is set on adding, so a change of enableCollision needs a rebuild.
    world_.addConstraint(j->constraint_.get(), !j->enableCollision);
    // A sleeping body would not respond to its new constraint.
    a->body->activate(true);
    if (b) b->body->activate(true);
  }
}

}  // namespace engine
