#include "platform/physics/TransformSync.h"

#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

using bt::ToBt;
using bt::ToQuat;
using bt::ToVec3;

namespace {

/// Field values compared bit for bit: quicker than float compares, and a NaN written to a field
/// is one change, not a rebuild at every step.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Whether the fields a body was built with (other than mass and kinematic) were written.
bool SettingsChanged(const Rigidbody& b, const BodyRecord& r) {
  return r.drag != b.drag || r.angularDrag != b.angularDrag || r.useGravity != b.useGravity ||
         r.freezePosition != b.freezePosition.get() || r.freezeRotation != b.freezeRotation.get() ||
         r.detection != static_cast<int>(b.collisionDetection.get());
}

}  // namespace

void TransformSync::SyncIn() {
  bodies_.ProcessDirty();
  for (ColliderRecord* r : bodies_.characters) r->NoteChange();
  SyncColliders();
  SyncBodies();
  bodies_.ProcessDirty();
}

void TransformSync::SyncColliders() {
  // Taken out of the list before the visit: a record listed again while it is looked at waits
  // for the next sync.
  visiting_.swap(bodies_.changes.colliders);
  for (int slot : visiting_)
    if (ColliderRecord* r = bodies_.colliders[static_cast<size_t>(slot)]; r && r->listed) {
      r->listed = false;
      SyncCollider(*r);
    }
  visiting_.clear();
}

void TransformSync::SyncBodies() {
  visiting_.swap(bodies_.changes.bodies);
  for (int slot : visiting_)
    if (BodyRecord* r = bodies_.bodies[static_cast<size_t>(slot)]; r && r->listed) {
      r->listed = false;
      SyncBody(*r);
    }
  visiting_.clear();
}

void TransformSync::SyncCollider(ColliderRecord& rec) {
  ColliderRecord* r = &rec;
  Collider* c = r->collider;
  if (!r->character && c->isTrigger != r->trigger) {
    bodies_.SwitchTrigger(c);
    return;
  }
  if (!SameBits(c->Key(), r->key)) {
    bodies_.MarkColliderDirty(c);
    return;
  }
  GameObject* go = r->object;
  if (go->layer() != r->layer) {
    r->layer = go->layer();
    if (r->own) {
      bodies_.RemoveFromWorld(r);
      bodies_.AddToWorld(r);
    }
  }
  const Transform& t = go->transform();
  const uint64_t v = t.version();
  if (v == r->syncedVersion) return;
  r->syncedVersion = v;
  // Taken out of a body's hierarchy or put into one (an item in the hand, a key put in a
  // box): it belongs to another body now, or to none.
  if (!r->character && bodies_.BodyFor(*c) != r->rigidbody) {
    bodies_.MarkColliderDirty(c);
    return;
  }
  if (!r->own) {
    // A part of a body: the body's shape was built at the part's scale.
    if (r->part && PhysicsBodies::AbsScale(t) != r->scale) bodies_.MarkBodyDirty(r->part);
    return;
  }
  if (PhysicsBodies::AbsScale(t) != r->scale) {
    bodies_.MarkColliderDirty(c);
    return;
  }
  r->own->setWorldTransform(PhysicsBodies::ColliderPose(*c));
  r->own->setInterpolationWorldTransform(r->own->getWorldTransform());
  bodies_.UpdateBounds(r->own.get());
  if (!r->movable) bodies_.WakeAround(r->own.get());
}

void TransformSync::SyncBody(BodyRecord& rec) {
  BodyRecord* r = &rec;
  Rigidbody* b = r->rigidbody;
  // Out of the world means a part left or changed and the body waits for its rebuild: its
  // shape may be gone, so nothing may touch it (or put it back) until then. It stays listed, so
  // a move asked for meanwhile is made once it is back.
  if (!r->body || !PhysicsBodies::InWorld(r)) {
    r->NoteChange();
    return;
  }
  if (b->isKinematic != r->kinematic || b->mass != r->mass) {
    bodies_.MarkBodyDirty(b);
    return;
  }
  if (SettingsChanged(*b, *r)) bodies_.ApplyBodySettings(*b);
  if (r->dynamic && !(SameBits(b->velocityField_.get(), b->mirroredVelocity_) &&
                      SameBits(b->angularVelocityField_.get(), b->mirroredAngularVelocity_)))
    b->ApplyWrittenVelocities();
  GameObject* go = r->object;
  if (go->layer() != r->layer) {
    r->layer = go->layer();
    bodies_.RemoveFromWorld(r);
    bodies_.AddToWorld(r);
  }
  const Transform& t = go->transform();
  const uint64_t v = t.version();
  if (v != r->syncedVersion) {
    r->syncedVersion = v;
    const btTransform pose = ToBt(t.position(), t.rotation());
    r->body->setWorldTransform(pose);
    r->body->setInterpolationWorldTransform(pose);
    if (r->dynamic) r->body->activate(true);
    bodies_.UpdateBounds(r->body.get());
  }
  if (r->hasMove) {
    r->hasMove = false;
    r->body->setWorldTransform(r->moveTarget);
    bodies_.UpdateBounds(r->body.get());
  }
}

void TransformSync::WriteBack() {
  ++step_;
  for (BodyRecord* r : bodies_.moved) {
    r->writtenStep = step_;
    r->rigidbody->MirrorVelocities();
    const btTransform& pose = r->body->getWorldTransform();
    Transform& tr = r->object->transform();
    // The body and its solid parts are where Bullet put them and are not listed; what else
    // moves with the object (a trigger it carries, a body below it) is.
    bodies_.changes.writingBack = r->rigidbody;
    tr.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
    bodies_.changes.writingBack = nullptr;
    r->syncedVersion = tr.version();
    for (Collider* p : r->parts)
      if (p->record_) p->record_->syncedVersion = p->gameObject()->transform().version();
  }
  // Fallen asleep in this step: Bullet stopped it, and the fields say so once.
  for (BodyRecord* r : bodies_.awake)
    if (r->writtenStep != step_) r->rigidbody->MirrorVelocities();
  bodies_.awake.swap(bodies_.moved);
  bodies_.moved.clear();
}

}  // namespace engine
