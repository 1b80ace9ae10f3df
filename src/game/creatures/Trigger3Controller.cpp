/*
 * Wakes the bat, then leaves only zone 2 of the three open, so stepping back and forth here does
 * nothing until zone 2 is crossed.
 */
#include "game/creatures/Trigger3Controller.h"

#include "game/core/ES_Tags.h"
#include "game/creatures/Follower.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void Trigger3Controller::Reflect(engine::TypeBuilder<Trigger3Controller>& t) {
  t.Field("murcielago", &Trigger3Controller::murcielago)
      .Field("Trigger1", &Trigger3Controller::Trigger1)
      .Field("Trigger2", &Trigger3Controller::Trigger2);
}
VG_REGISTER_COMPONENT(Trigger3Controller);

void Trigger3Controller::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  if (Follower* f = murcielago.Get()) {
    // Undoes what Trigger1Controller set, clearing the flag first so that the bat is not switched
    // on with it still raised.
    f->detenerMurci = false;
    f->SetEnabled(true);
  }
  if (engine::Collider* c = Trigger1.Get()) c->SetEnabled(false);
  if (engine::Collider* c = gameObject()->GetComponent<engine::Collider>()) c->SetEnabled(false);
  if (engine::Collider* c = Trigger2.Get()) c->SetEnabled(true);
}
