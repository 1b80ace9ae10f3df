/*
 * Each call-back raises its own counter by one and overwrites the one shared path, so after an
 * enter and then an exit only the exit's object is still named.
 */
#include "platform/physics/TriggerCounter.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

namespace engine {

VG_REGISTER_COMPONENT(TriggerCounter);

void TriggerCounter::Reflect(TypeBuilder<TriggerCounter>& t) {
  t.Field("enters", &TriggerCounter::enters).Field("exits", &TriggerCounter::exits).Field("lastOther", &TriggerCounter::lastOther);
}

void TriggerCounter::OnTriggerEnter(Collider& other) {
  ++enters;
  lastOther = other.gameObject()->Path();
}

void TriggerCounter::OnTriggerExit(Collider& other) {
  ++exits;
  lastOther = other.gameObject()->Path();
}

}  // namespace engine
