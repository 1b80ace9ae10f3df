// The base of the joints Bullet solves as constraints: a point of this object's Rigidbody held
// to a point of another body (or of the world), with the freedom the concrete joint leaves.
// The joint's frame is taken from the two bodies' poses at the first physics step it takes part
// in, so the pose the scene was built in is the joint's rest pose, whatever the bodies do
// afterwards; a new connected body, anchor or axis takes the frame afresh at the next step.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
  VG_COMPONENT(Joint, Component)
 public:
  static void Reflect(TypeBuilder<Joint>& t);
  ~Joint() override;

  /// The other body; empty ties this body to the world where the anchor is at the start.
  Ref<Rigidbody> connectedBody;
  /// The joint's point, in this object's local space.
  Vec3 anchor{0, 0, 0};
  /// The joint's main axis in this object's local space: a hinge turns about it, a cone-twist
  /// joint twists about it and swings it within its cone.
  Vec3 axis{1, 0, 0};
  /// A second axis, across the main one, that fixes the frame's roll: the cone-twist joint's
  /// second swing limit is about it. Made square to `axis` when the frame is built.
  Vec3 secondaryAxis{0, 1, 0};
  /// The two joined bodies collide with each other (off: they pass through one another).
  bool enableCollision = false;

  /// The Bullet constraint in use; null while neither body is simulated or one is missing.
  btTypedConstraint* constraint() const { return constraint_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The concrete constraint between `a` and `b` (Bullet's fixed body for the world), with
  /// frames in each body's local space; its limits are set from the fields.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                            const btTransform& frameB) const = 0;
  /// The fields the built constraint depends on beyond the frames, to notice a write.
  virtual std::array<float, 6> Limits() const = 0;
  /// Which of the frame's axes is the main one: Bullet's hinge turns about z, its cone twists
  /// about x.
  virtual int MainAxisIndex() const = 0;

 private:
  friend class PhysicsBodies;
  /// Records the frames in both bodies from the poses now, when they were never taken or the
  /// fields they come from changed since.
  void Configure();
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btTypedConstraint> constraint_;
  bool configured_ = false;
  /// The fields the frames were taken from.
  ObjectId configuredBody_{};
  Vec3 configuredAnchor_{0}, configuredAxis_{0}, configuredSecondary_{0};
  /// Counts the times the frames were taken; the constraint in use was built from `builtFrames_`.
  uint32_t configuredVersion_ = 0;
  uint32_t builtFrames_ = 0;
  /// The joint's frame in this body and in the connected body (or the world), taken at Configure.
  Vec3 frameOriginA_{0}, frameOriginB_{0};
  Quat frameRotationA_{1, 0, 0, 0}, frameRotationB_{1, 0, 0, 0};
  /// What the constraint in use was built from.
  const btRigidBody* builtA_ = nullptr;
  const btRigidBody* builtB_ = nullptr;
  bool builtCollision_ = false;
  std::array<float, 6> builtLimits_{};
};

}  // namespace engine
