/*
 * Arms zones 1 and 3 again when the player passes between them, without touching the bat.
 */
#include "game/creatures/Trigger2Controller.h"

#include "game/core/ES_Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void Trigger2Controller::Reflect(engine::TypeBuilder<Trigger2Controller>& t) {
  t.Field("Trigger1", &Trigger2Controller::Trigger1).Field("Trigger3", &Trigger2Controller::Trigger3);
}
VG_REGISTER_COMPONENT(Trigger2Controller);

void Trigger2Controller::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  if (engine::Collider* c = Trigger1.Get()) c->SetEnabled(true);
  if (engine::Collider* c = Trigger3.Get()) c->SetEnabled(true);
  // Closing itself makes it fire once per pass; zone 1 or zone 3 opens it again when entered.
  if (engine::Collider* c = gameObject()->GetComponent<engine::Collider>()) c->SetEnabled(false);
}
