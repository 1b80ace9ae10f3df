/*
 * Stops the bat and leaves the next move to zone 2. The zones switch one another: 1 and 3 each
 * close the pair of them and open 2, and 2 reverses that.
 */
#include "game/creatures/Trigger1Controller.h"

#include "game/core/ES_Tags.h"
#include "game/creatures/Follower.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void Trigger1Controller::Reflect(engine::TypeBuilder<Trigger1Controller>& t) {
  t.Field("murcielago", &Trigger1Controller::murcielago)
      .Field("Trigger3", &Trigger1Controller::Trigger3)
      .Field("Trigger2", &Trigger1Controller::Trigger2);
}
VG_REGISTER_COMPONENT(Trigger1Controller);

void Trigger1Controller::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  if (Follower* f = murcielago.Get()) {
    // The flag and the enabled state go together: Trigger3Controller puts both back when it wakes
    // the bat.
    f->detenerMurci = true;
    f->SetEnabled(false);
  }
  if (engine::Collider* c = Trigger3.Get()) c->SetEnabled(false);
  if (engine::Collider* c = gameObject()->GetComponent<engine::Collider>()) c->SetEnabled(false);
  if (engine::Collider* c = Trigger2.Get()) c->SetEnabled(true);
}
