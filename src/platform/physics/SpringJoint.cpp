/*
 * Pulls or pushes two anchor points towards an allowed distance range by adding forces to their
 * bodies before each simulation step. Enabling registers the joint with the world, whose calls to
 * ApplyForces do the work; both anchors are recomputed from the transforms each time.
 */
#include "platform/physics/SpringJoint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

VG_REGISTER_COMPONENT(SpringJoint);

void SpringJoint::Reflect(TypeBuilder<SpringJoint>& t) {
  t.Field("connectedBody", &SpringJoint::connectedBody)
      .Field("anchor", &SpringJoint::anchor)
      .Field("connectedAnchor", &SpringJoint::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigureConnectedAnchor)
      .Field("spring", &SpringJoint::spring)
      .Field("damper", &SpringJoint::damper)
      .Field("minDistance", &SpringJoint::minDistance)
      .Field("maxDistance", &SpringJoint::maxDistance);
}

SpringJoint::~SpringJoint() {
  if (world_) world_->RemoveJoint(this);
}

void SpringJoint::OnEnable() {
  // Only reported: the joint still registers, and ApplyForces looks the body up on every call, so
  // one added later works.
  if (!GetComponent<Rigidbody>())
    Log::Error("SpringJoint on '" + gameObject()->Path() + "': the object has no Rigidbody; the spring does nothing");
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(this);
}

void SpringJoint::OnDisable() {
  if (world_) world_->RemoveJoint(this);
}

Vec3 SpringJoint::WorldAnchor() const { return transform().TransformPoint(anchor); }

Vec3 SpringJoint::WorldConnectedAnchor() const {
  if (Rigidbody* other = connectedBody.Get()) return other->transform().TransformPoint(connectedAnchor);
  return connectedAnchor;
}

float SpringJoint::currentDistance() const { return glm::length(WorldAnchor() - WorldConnectedAnchor()); }

void SpringJoint::ApplyForces(float) {
  Rigidbody* self = GetComponent<Rigidbody>();
  if (!self || !isActiveAndEnabled()) return;
  Rigidbody* other = connectedBody.Get();
  // Done on the first call that finds a body, not in OnEnable. Disabling does not reset it, so the
  // anchor survives re-enabling.
  if (!configured_) {
    configured_ = true;
    if (autoConfigureConnectedAnchor)
      connectedAnchor = other ? other->transform().InverseTransformPoint(WorldAnchor()) : WorldAnchor();
  }
  Vec3 a = WorldAnchor();
  Vec3 b = WorldConnectedAnchor();
  Vec3 d = b - a;
  float len = glm::length(d);
  // Coinciding ends give no direction to push along, and dividing by the length would fail.
  if (len < 1e-6f) return;
  Vec3 dir = d / len;
  // Ordered because std::clamp requires low not above high, and the fields may be set either way
  // round.
  float lo = std::min(minDistance, maxDistance), hi = std::max(minDistance, maxDistance);
  // With limits 1 and 3, a length of 5 gives 2 and a length of 0.5 gives -0.5.
  float stretch = len - std::clamp(len, lo, hi);  // >0 too far, <0 too close
  Vec3 relative = (other ? other->velocity() : Vec3(0)) - self->velocity();
  // Positive when the ends move apart, so damping then adds to the pull. Uses the bodies' linear
  // velocities, without spin at the anchors.
  float closing = glm::dot(relative, dir);
  // Inside the slack range the spring is loose: no pull and no damping.
  if (stretch == 0) return;
  float magnitude = spring * stretch + damper * closing;
  Vec3 force = dir * magnitude;
  if (!self->isKinematic) self->AddForceAtPosition(force, a);
  if (other && !other->isKinematic) other->AddForceAtPosition(-force, b);
}

}  // namespace engine
