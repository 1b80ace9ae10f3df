/*
 * Each call-back that physics sends to a Recorder adds to a counter, and enters, exits and
 * collision begins also append a named line to the log, which keeps their order.
 */
#include "PhysicsFixture.h"
#include "platform/core/TypeRegistration.h"

namespace engine::physicstest {

VG_REGISTER_COMPONENT(Recorder);

void Recorder::Reflect(TypeBuilder<Recorder>&) {}

void Recorder::OnTriggerEnter(Collider& other) {
  ++enters;
  log.push_back("enter:" + other.gameObject()->name);
}
void Recorder::OnTriggerStay(Collider&) { ++stays; }
void Recorder::OnTriggerExit(Collider& other) {
  ++exits;
  log.push_back("exit:" + other.gameObject()->name);
}
void Recorder::OnCollisionEnter(const Collision& c) {
  ++begins;
  log.push_back("begin:" + c.gameObject()->name);
  lastCollision = c;
}

}  // namespace engine::physicstest
