#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

ShapeBuild::ShapeBuild() = default;
ShapeBuild::ShapeBuild(ShapeBuild&&) noexcept = default;
ShapeBuild& ShapeBuild::operator=(ShapeBuild&& o) noexcept {
  shape.reset();
  data.reset();
  shape = std::move(o.shape);
  data = std::move(o.data);
  return *this;
}
ShapeBuild::~ShapeBuild() {
  // The shape may point into `data` (a mesh's triangle arrays): it goes first.
  shape.reset();
  data.reset();
}

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

// Abstract: it gets no factory, so scenes name a concrete shape.
VG_REGISTER_COMPONENT(Collider);

void Collider::Reflect(TypeBuilder<Collider>& t) {
  t.Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("walkable", &Collider::walkable)
      .Field("friction", &Collider::friction)
      .Field("bounciness", &Collider::bounciness);
}

Collider::~Collider() {
  if (world_) world_->RemoveCollider(this, false);
}

void Collider::SetTrigger(bool trigger) {
  if (world_) world_->SetColliderTrigger(this, trigger);
  else isTrigger = trigger;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (IsCharacter() || !gameObject()) return nullptr;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

void Collider::OnTrackedWrite() {
  if (record_) record_->NoteChange();
}

btCollisionObject* Collider::bulletObject() const { return record_ ? record_->own.get() : nullptr; }

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(this, true);
}

void Collider::OnDestroy() {
  if (world_) world_->RemoveCollider(this, true);
  // Exits queued for after the step would find this collider gone: they go out now.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->DeliverExitsNow(this);
}

}  // namespace engine
