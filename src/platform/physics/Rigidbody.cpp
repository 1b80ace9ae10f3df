/*
 * Couples a component's tracked fields with the Bullet body held in its BodyRecord. Enabling
 * registers it with the current world. While a body exists, velocity reads and forces go straight
 * to Bullet; before that, the fields hold the starting velocities. A plain field write only lists
 * the record, and the next sync applies it. Velocity changes made here are mirrored back into the
 * fields, so the sync can tell an outside write from the engine's own.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using bt::ToBt;
using bt::ToVec3;

VG_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezePosition", &Rigidbody::freezePosition)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Field("collisionDetection", &Rigidbody::collisionDetection)
      .Field("velocity", &Rigidbody::velocityField_)
      .Field("angularVelocity", &Rigidbody::angularVelocityField_)
      .Operation("WakeUp", &Rigidbody::WakeUp)
      .Operation("Sleep", &Rigidbody::Sleep);
}

namespace {
btRigidBody* BodyOf(BodyRecord* r) { return r ? r->body.get() : nullptr; }
// From the fields as they are now, so a freeze lifted just before a velocity is set counts.
btVector3 Factor(const std::array<bool, 3>& frozen) {
  // Multiplying by this clears the frozen axes: velocity (3, 4, 5) with y frozen becomes (3, 0,
  // 5).
  return btVector3(frozen[0] ? 0.f : 1.f, frozen[1] ? 0.f : 1.f, frozen[2] ? 0.f : 1.f);
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnTrackedWrite() {
  // With no record there is nothing to list; the fields are simply there to be read when a body is
  // built.
  if (record_) record_->NoteChange();
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = BodyOf(record_)) return ToVec3(b->getLinearVelocity());
  return velocityField_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  // Field and mirror get the same value, so the next sync sees no outside write to apply again.
  // Without a body, or on a kinematic one, nothing more happens.
  velocityField_.SetUnnoticed(v);
  mirroredVelocity_ = v;
  if (btRigidBody* b = BodyOf(record_); b && !isKinematic) {
    b->setLinearVelocity(ToBt(v) * Factor(freezePosition));
    b->activate(true);
    // Reads the result back, so the field shows the velocity with frozen axes removed rather than
    // the one asked for.
    MirrorVelocities();
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = BodyOf(record_)) return ToVec3(b->getAngularVelocity());
  return angularVelocityField_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  angularVelocityField_.SetUnnoticed(w);
  mirroredAngularVelocity_ = w;
  if (btRigidBody* b = BodyOf(record_); b && !isKinematic) {
    b->setAngularVelocity(ToBt(w) * Factor(freezeRotation));
    b->activate(true);
    MirrorVelocities();
  }
}

void Rigidbody::MirrorVelocities() {
  btRigidBody* b = BodyOf(record_);
  if (!b) return;
  mirroredVelocity_ = ToVec3(b->getLinearVelocity());
  mirroredAngularVelocity_ = ToVec3(b->getAngularVelocity());
  velocityField_.SetUnnoticed(mirroredVelocity_);
  angularVelocityField_.SetUnnoticed(mirroredAngularVelocity_);
}

void Rigidbody::ApplyWrittenVelocities() {
  if (velocityField_.get() != mirroredVelocity_) SetVelocity(velocityField_);
  if (angularVelocityField_.get() != mirroredAngularVelocity_) SetAngularVelocity(angularVelocityField_);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // A rebuild is costly, so an unchanged value stops here. Mass and the kinematic switch are the
  // settings the sync also answers with a rebuild instead of ApplyBodySettings.
  if (kinematic == isKinematic) return;
  isKinematic = kinematic;
  if (world_) world_->RebuildBody(this);
}

void Rigidbody::SetUseGravity(bool gravity) {
  useGravity = gravity;  // applied at the next sync
  // Bullet applies no gravity to a sleeping body, so one at rest in mid-air would otherwise hang
  // there after gravity is switched on.
  WakeUp();
}

void Rigidbody::SetMass(float m) {
  if (m == mass) return;
  mass = m;
  if (world_) world_->RebuildBody(this);
}

// This and the two freeze setters only write the field; the tracked write lists the record, and
// the next sync passes the change to Bullet.
void Rigidbody::SetCollisionDetection(CollisionDetection mode) { collisionDetection = mode; }

void Rigidbody::SetFreezePosition(bool x, bool y, bool z) { freezePosition = {x, y, z}; }
void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) { freezeRotation = {x, y, z}; }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  btRigidBody* b = BodyOf(record_);
  if (!b || isKinematic) {
    // Before the body exists, instant changes add up in the starting velocity: an impulse of 10 on
    // mass 2 adds 5. Lasting forces are dropped, as is everything on a kinematic body. The floor
    // on mass prevents a division by zero.
    if (!b && (mode == ForceMode::VelocityChange || mode == ForceMode::Impulse)) {
      mirroredVelocity_ = velocityField_.get() + (mode == ForceMode::Impulse ? force / std::max(mass.get(), 1e-3f) : force);
      velocityField_.SetUnnoticed(mirroredVelocity_);
    }
    return;
  }
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Bullet divides a force by mass, so an acceleration of 3 on mass 2 goes in as a force of 6.
    case ForceMode::Acceleration: b->applyCentralForce(f * std::max(mass.get(), 1e-3f)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    // Setting the velocity directly bypasses the linear factor that Bullet applies to forces and
    // impulses, so it is multiplied in here to keep frozen axes still.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
  }
  b->activate(true);
  // Force and Acceleration only accumulate until the step and leave the velocity as it is, so
  // there is nothing to mirror for them.
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) MirrorVelocities();
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  btRigidBody* b = BodyOf(record_);
  // Unlike AddForce, this keeps nothing for a body that does not exist yet.
  if (!b || isKinematic) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    // Bullet stores the inverse inertia tensor; inverting it again gives the inertia that turns
    // the wanted angular acceleration into a torque.
    case ForceMode::Acceleration: b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) MirrorVelocities();
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  btRigidBody* b = BodyOf(record_);
  if (!b || isKinematic) return;
  // Bullet wants the point relative to the centre of mass. A force (0, 10, 0) at offset (1, 0, 0)
  // also gives a torque of (0, 0, 10).
  btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
    btVector3 f = mode == ForceMode::VelocityChange ? ToBt(force) * std::max(mass.get(), 1e-3f) : ToBt(force);
    b->applyImpulse(f, rel);
    MirrorVelocities();
  } else {
    btVector3 f = mode == ForceMode::Acceleration ? ToBt(force) * std::max(mass.get(), 1e-3f) : ToBt(force);
    b->applyForce(f, rel);
  }
  b->activate(true);
}

void Rigidbody::MovePosition(const Vec3& p) {
  if (!isKinematic || !record_ || !record_->body) {
    transform().SetPosition(p);
    return;
  }
  // Starts from a move already pending, so MovePosition and MoveRotation called before the same
  // step combine instead of the second undoing the first.
  btTransform target = record_->hasMove ? record_->moveTarget : record_->body->getWorldTransform();
  target.setOrigin(ToBt(p));
  record_->moveTarget = target;
  record_->hasMove = true;
  record_->NoteChange();
  // The object shows the target at once; the body travels there during the step.
  transform().SetPosition(p);
  // Must follow the transform write. With an older version here, SyncBody would take the new pose
  // for a teleport and set the interpolation transform to it as well.
  record_->syncedVersion = transform().version();
}

void Rigidbody::MoveRotation(const Quat& q) {
  if (!isKinematic || !record_ || !record_->body) {
    transform().SetRotation(q);
    return;
  }
  btTransform target = record_->hasMove ? record_->moveTarget : record_->body->getWorldTransform();
  target.setRotation(ToBt(q));
  record_->moveTarget = target;
  record_->hasMove = true;
  record_->NoteChange();
  transform().SetRotation(q);
  record_->syncedVersion = transform().version();
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = BodyOf(record_);
  return b && !isKinematic && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = BodyOf(record_); b && !isKinematic) {
    // Stopped before sleeping, so a later wake does not resume the old motion.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
    MirrorVelocities();
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BodyOf(record_); b && !isKinematic) b->activate(true);
}

Vec3 Rigidbody::position() const {
  // After MovePosition this still gives the old place until the sync hands the target to Bullet,
  // while the transform already shows the new one.
  if (btRigidBody* b = BodyOf(record_)) return ToVec3(b->getWorldTransform().getOrigin());
  return transform().position();
}

}  // namespace engine
