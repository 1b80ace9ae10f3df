// A spring between a point on this object's Rigidbody and a point on another body (or a fixed
// point in the world), pulling when the two are further apart than maxDistance and pushing when
// closer than minDistance.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class SpringJoint : public Component {
  VG_COMPONENT(SpringJoint, Component)
 public:
  static void Reflect(TypeBuilder<SpringJoint>& t);
  ~SpringJoint() override;

  /// The other end; empty ties this body to `connectedAnchor` in world space.
  Ref<Rigidbody> connectedBody;
  /// The spring's point on this body, in the object's local space.
  Vec3 anchor{0, 0, 0};
  /// The other end, in the connected body's local space (world space without one).
  Vec3 connectedAnchor{0, 0, 0};
  /// When set, the connected anchor is placed where the anchor is when the joint starts.
  bool autoConfigureConnectedAnchor = true;
  /// Stiffness (newtons per metre) and damping (newton seconds per metre).
  float spring = 10.0f;
  float damper = 0.2f;
  float minDistance = 0.0f;
  float maxDistance = 0.0f;

  /// Current distance between the two ends.
  float currentDistance() const;

  void OnEnable() override;
  void OnDisable() override;

  /// Applies the spring's forces for one step (the physics world calls it before simulating).
  void ApplyForces(float dt);

 private:
  friend class PhysicsWorld;
  friend class PhysicsBodies;
  Vec3 WorldAnchor() const;
  Vec3 WorldConnectedAnchor() const;
  PhysicsWorld* world_ = nullptr;
  bool configured_ = false;
};

}  // namespace engine
