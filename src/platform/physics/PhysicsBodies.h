// The Bullet objects behind the physics components: colliders' own objects and shapes, bodies
// and their compound shapes, the layer matrix that pairs them; private to the physics module.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RecordList.h"

class btCollisionObject;
class btRigidBody;
class btDiscreteDynamicsWorld;
class btTransform;

namespace engine {

class Collider;
class Component;
class ContactTracker;
class PhysicsWorld;
class Rigidbody;
class Joint;
class Scene;
class SpringJoint;
class Transform;

/// Builds, rebuilds and tears down what Bullet holds for each component. A change that needs a
/// rebuild marks the component dirty; ProcessDirty rebuilds before the step or query that needs
/// it, so several edits in one frame cost one rebuild.
class PhysicsBodies {
 public:
  PhysicsBodies(PhysicsWorld& owner, btDiscreteDynamicsWorld& world, ContactTracker& contacts);
  ~PhysicsBodies();
  PhysicsBodies(const PhysicsBodies&) = delete;
  PhysicsBodies& operator=(const PhysicsBodies&) = delete;

  // ------------------------------------------------------------ components joining and leaving
  void AddCollider(Collider* c);
  /// `deliverExits`: the overlaps it ends are owed to the colliders it leaves, after the step.
  void RemoveCollider(Collider* c, bool deliverExits);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  void AddJoint(SpringJoint* j);
  void RemoveJoint(SpringJoint* j);
  /// A constraint joint joins: its frames are taken from the bodies' poses now, the first time.
  void AddJoint(Joint* j);
  void RemoveJoint(Joint* j);
  /// Builds the constraints of joints whose bodies are both there and one of them simulated,
  /// rebuilds those whose bodies or limits changed, and takes out the rest (before each step,
  /// after the bodies are up to date).
  void SyncConstraints();
  /// Everything of a scene being unloaded leaves quietly.
  void RemoveScene(const Scene& scene);

  // ------------------------------------------------------------ changes
  void MarkColliderDirty(Collider* c);
  void MarkBodyDirty(Rigidbody* b);
  /// Rebuilds what was marked since the last call.
  void ProcessDirty();
  /// A collider's trigger flag no longer matches its Bullet object: its pairs end (their exits
  /// are queued) and it is rebuilt.
  void SwitchTrigger(Collider* c);
  void ApplyBodySettings(Rigidbody& b);
  /// Where a collider's shape sits in the world: its object's pose moved by the scaled centre.
  static btTransform ColliderPose(const Collider& c);
  /// A transform's world scale without signs: shapes are built at this size.
  static Vec3 AbsScale(const Transform& t);
  /// The body a collider belongs to now: the nearest enabled one on its object or a parent.
  Rigidbody* BodyFor(const Collider& c) const;

  // ------------------------------------------------------------ Bullet membership
  static bool InWorld(const PhysicsObjectInfo* info) { return info && info->inWorld; }
  void AddToWorld(PhysicsObjectInfo* info);
  void RemoveFromWorld(PhysicsObjectInfo* info);
  /// Refreshes the broadphase box of an object that was placed (if it is in the world).
  void UpdateBounds(btCollisionObject* o);
  /// Wakes the simulated bodies near an object that is leaving or changing, so nothing stays
  /// asleep in mid-air.
  void WakeAround(btCollisionObject* o);

  // ------------------------------------------------------------ the layer matrix
  /// Reads the project's matrix; true when it changed since the last read.
  bool RefreshLayerMasks();
  /// Puts every object through the broadphase filter again (after a change of the matrix).
  void RefilterAllPairs();
  uint32_t LayerMask(int layer) const { return layerMasks_[layer & 31]; }

  RecordList<ColliderRecord> colliders;
  RecordList<BodyRecord> bodies;
  std::vector<SpringJoint*> joints;
  std::vector<Joint*> constraintJoints;
  /// Simulated bodies Bullet moved in the step just taken (the world lists them as it ends the
  /// step), and those the write-back before it copied out: one that drops out has fallen asleep.
  std::vector<BodyRecord*> moved;
  std::vector<BodyRecord*> awake;
  /// What moved or was written since the last sync.
  ChangedRecords changes;
  /// Characters' records: a character's shape follows its state (crouching), not only fields, so
  /// every sync looks at them.
  std::vector<ColliderRecord*> characters;

 private:
  /// A new record's ties to this world and to its component's object.
  void Enlist(PhysicsObjectInfo& r, const Component& c);
  void DetachCollider(ColliderRecord* r);
  void AttachCollider(Collider* c);
  void BuildBody(Rigidbody* b);
  /// Takes a body record out of the lists of moved and awake bodies (it is going or changing).
  void ForgetMotion(BodyRecord* r);
  /// Takes a joint's constraint out of Bullet and deletes it.
  void DropConstraint(Joint* j);
  /// Drops the constraints that hold a Bullet body about to be deleted.
  void ReleaseConstraintsOf(const btRigidBody* body);

  /// Bullet's broadphase asks it whether two objects may pair at all.
  struct PairFilter;

  PhysicsWorld& owner_;
  btDiscreteDynamicsWorld& world_;
  std::unique_ptr<PairFilter> filter_;
  ContactTracker& contacts_;
  std::array<uint32_t, 32> layerMasks_{};
  std::vector<ObjectId> dirtyColliders_;
  std::vector<ObjectId> dirtyBodies_;
};

}  // namespace engine
