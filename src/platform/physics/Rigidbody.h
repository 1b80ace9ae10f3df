// A body simulated by the physics world (or moved by its transform when kinematic): mass,
// velocities, gravity, per-axis constraints, collision detection mode and sleeping.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tracked.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

enum class CollisionDetection { Discrete = 0, Continuous = 1 };
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 3 };

/// The colliders of its object and of children without a body of their own make its shape.
/// Writes to the fields take effect at the next physics step; the setters act at once. The
/// fields are tracked: a write lists the body for the next physics sync.
class Rigidbody : public Component, public TrackedOwner {
  VG_COMPONENT(Rigidbody, Component)
 public:
  static void Reflect(TypeBuilder<Rigidbody>& t);
  ~Rigidbody() override;

  Tracked<float> mass{this, 1.0f};
  /// Linear and angular damping, 0 (none) .. 1.
  Tracked<float> drag{this, 0.0f};
  Tracked<float> angularDrag{this, 0.05f};
  Tracked<bool> useGravity{this, true};
  /// Moved by its transform (or MovePosition), pushes simulated bodies, is not pushed.
  Tracked<bool> isKinematic{this, false};
  Tracked<std::array<bool, 3>> freezePosition{this, {false, false, false}};
  Tracked<std::array<bool, 3>> freezeRotation{this, {false, false, false}};
  Tracked<CollisionDetection> collisionDetection{this, CollisionDetection::Discrete};

  /// The live velocity. The `velocity` and `angularVelocity` fields read as the velocity after
  /// the last step (or the last setter), and a write to them acts from the next step, waking
  /// the body.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  /// Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& w);

  void SetKinematic(bool kinematic);
  void SetUseGravity(bool gravity);
  void SetMass(float m);
  void SetCollisionDetection(CollisionDetection mode);
  void SetFreezePosition(bool x, bool y, bool z);
  void SetFreezeRotation(bool x, bool y, bool z);
  void SetFreezeRotation(bool all) { SetFreezeRotation(all, all, all); }

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

  /// For kinematic bodies: moves to the target over the next physics step, so bodies in the
  /// way are pushed. Setting the transform instead teleports.
  void MovePosition(const Vec3& worldPosition);
  void MoveRotation(const Quat& worldRotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  /// World position of the body (the object's origin).
  Vec3 position() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTrackedWrite() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBodies;
  friend class TransformSync;
  BodyRecord* record_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  /// Copies the body's velocities into the fields (after a step, a setter, an impulse).
  void MirrorVelocities();
  /// Applies the fields if something wrote them since they were mirrored.
  void ApplyWrittenVelocities();

  // The fields: the starting velocities before the body exists, then its mirror.
  Tracked<Vec3> velocityField_{this, Vec3(0, 0, 0)};
  Tracked<Vec3> angularVelocityField_{this, Vec3(0, 0, 0)};
  // What the engine last put in the fields, to notice a write from a scene or script.
  Vec3 mirroredVelocity_{0, 0, 0};
  Vec3 mirroredAngularVelocity_{0, 0, 0};
};

}  // namespace engine

VG_ENUM(engine::CollisionDetection, {{0, "Discrete"}, {1, "Continuous"}});
VG_ENUM(engine::ForceMode, {{0, "Force"}, {1, "Impulse"}, {2, "VelocityChange"}, {3, "Acceleration"}});
