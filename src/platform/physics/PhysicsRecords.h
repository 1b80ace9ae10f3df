// What the physics world keeps beside each Bullet object it owns; private to the physics module.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/TransformWatcher.h"
#include "platform/physics/ChangedRecords.h"
#include "platform/physics/Collider.h"

namespace engine {

class ContactTracker;
class GameObject;
class PhysicsWorld;
class Rigidbody;

/// The user pointer of every Bullet object the engine creates. Objects without one (a raw Bullet
/// world in the same process) are ignored by the engine's call-backs. It watches its object's
/// transform and lists itself in `changes` when the object moves or changes layer, or when its
/// component's tracked fields are written.
struct PhysicsObjectInfo : TransformWatcher {
  PhysicsWorld* world = nullptr;
  ContactTracker* contacts = nullptr;  // where Bullet's contact call-backs report this object
  int slot = -1;                       // index in the world's record list
  GameObject* object = nullptr;
  btCollisionObject* bullet = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body this object is, or moves with
  int layer = 0;
  bool trigger = false;
  bool movable = false;    // a body (simulated or kinematic) or a character
  bool dynamic = false;    // simulated by Bullet
  bool character = false;  // a first-person capsule
  bool inWorld = false;    // `bullet` is in the dynamics world (kept here to spare a look into it)
  bool listed = false;     // in `changes` for the next sync
  ChangedRecords* changes = nullptr;
  virtual ~PhysicsObjectInfo() = default;
  /// Lists the record for the next sync (once however often it is called).
  virtual void NoteChange() = 0;
  void OnLayerChanged() override { NoteChange(); }
  /// The collider behind a contact or hit; `childIndex` is Bullet's part index (-1 if none).
  virtual Collider* ColliderAt(int childIndex) const = 0;
};

/// A collider with a Bullet object of its own (static, trigger or character), or a solid part of
/// a body's shape.
struct ColliderRecord final : PhysicsObjectInfo {
  Collider* collider = nullptr;
  Rigidbody* part = nullptr;  // body whose shape this collider is part of
  std::unique_ptr<btCollisionObject> own;
  ShapeBuild shape;
  Collider::ShapeKey key{};
  Vec3 scale{1, 1, 1};
  uint64_t syncedVersion = 0;
  Collider* ColliderAt(int) const override { return collider; }
  void NoteChange() override {
    if (listed) return;
    listed = true;
    changes->colliders.push_back(slot);
  }
  void OnTransformChanged() override {
    if (part && part == changes->writingBack) return;
    NoteChange();
  }
};

/// A Rigidbody's Bullet body and the colliders that make its shape.
struct BodyRecord final : PhysicsObjectInfo {
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;
  std::vector<Collider*> parts;  // compound child order
  uint64_t syncedVersion = 0;
  // Field values the body was built with, to notice direct writes.
  float mass = 0, drag = 0, angularDrag = 0;
  bool useGravity = true, kinematic = false;
  std::array<bool, 3> freezePosition{}, freezeRotation{};
  int detection = 0;
  bool hasMove = false;
  btTransform moveTarget;
  uint64_t writtenStep = 0;  // the write-back that last copied it out
  Collider* ColliderAt(int childIndex) const override {
    if (parts.empty()) return nullptr;
    if (compound && childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[childIndex];
    return parts[0];
  }
  void NoteChange() override {
    if (listed) return;
    listed = true;
    changes->bodies.push_back(slot);
  }
  void OnTransformChanged() override {
    if (rigidbody == changes->writingBack) return;
    NoteChange();
  }
};

inline PhysicsObjectInfo* InfoOf(const btCollisionObject* o) {
  return o ? static_cast<PhysicsObjectInfo*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine
