#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Abstract: scenes name a hinge or a cone-twist joint.
VG_REGISTER_COMPONENT(Joint);

void Joint::Reflect(TypeBuilder<Joint>& t) {
  t.Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("axis", &Joint::axis)
      .Field("secondaryAxis", &Joint::secondaryAxis)
      .Field("enableCollision", &Joint::enableCollision);
}

Joint::~Joint() {
  if (world_) world_->RemoveJoint(this);
}

void Joint::OnEnable() {
  if (!GetComponent<Rigidbody>())
    Log::Error(Type().Name() + " on '" + gameObject()->Path() +
               "': the object has no Rigidbody; the joint holds nothing");
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(this);
}

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(this);
}

namespace {

/// A unit vector along `v`, or `fallback` when `v` has no length to speak of.
Vec3 Direction(const Vec3& v, const Vec3& fallback) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

}  // namespace

void Joint::Configure() {
  if (configured_ && configuredBody_ == connectedBody.Id() && configuredAnchor_ == anchor && configuredAxis_ == axis &&
      configuredSecondary_ == secondaryAxis)
    return;
  configured_ = true;
  ++configuredVersion_;
  configuredBody_ = connectedBody.Id();
  configuredAnchor_ = anchor;
  configuredAxis_ = axis;
  configuredSecondary_ = secondaryAxis;
  const Transform& ta = transform();
  // Bodies carry no scale: the frame lives in the object's rotated, unscaled space.
  const Quat ra = ta.rotation();
  const Vec3 worldAnchor = ta.TransformPoint(anchor);
  frameOriginA_ = glm::inverse(ra) * (worldAnchor - ta.position());

  const Vec3 main = Direction(axis, {1, 0, 0});
  Vec3 second = secondaryAxis - main * glm::dot(secondaryAxis, main);
  if (glm::length(second) < 1e-4f) {
    // Along the main axis (or none): any direction across it will do.
    second = std::abs(main.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    second -= main * glm::dot(second, main);
  }
  second = glm::normalize(second);
  const Vec3 third = glm::cross(main, second);
  const int m = MainAxisIndex();
  glm::mat3 basis;
  basis[m] = main;
  basis[(m + 1) % 3] = second;
  basis[(m + 2) % 3] = third;
  frameRotationA_ = glm::normalize(glm::quat_cast(basis));

  // The other end: the same frame, seen from the connected body (or the world).
  const Quat worldRotation = ra * frameRotationA_;
  if (Rigidbody* other = connectedBody.Get()) {
    const Transform& tb = other->transform();
    const Quat rb = tb.rotation();
    frameOriginB_ = glm::inverse(rb) * (worldAnchor - tb.position());
    frameRotationB_ = glm::normalize(glm::inverse(rb) * worldRotation);
  } else {
    frameOriginB_ = worldAnchor;
    frameRotationB_ = worldRotation;
  }
}

}  // namespace engine
