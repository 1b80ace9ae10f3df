/*
 * Turns the contact between an object's trigger volume and the doll's body into an attack
 * animation followed by the object's own Interaccionar.
 */
#include "game/enemy/EN_ObjetoEnemigo.h"

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void EN_ObjetoEnemigo::Reflect(engine::TypeBuilder<EN_ObjetoEnemigo>& t) {
  t.Field("Utilizado", &EN_ObjetoEnemigo::Utilizado)
      .Field("Disponible", &EN_ObjetoEnemigo::Disponible)
      .Operation("Interaccionar", &EN_ObjetoEnemigo::InteraccionarOp);
}
VG_REGISTER_COMPONENT(EN_ObjetoEnemigo);

void EN_ObjetoEnemigo::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  // Utilizado is only read here, so an Interaccionar that leaves it false lets the next entry
  // count again.
  if (!otro || otro->tag != ES_Tags::Enemigo || !Disponible || Utilizado) return;
  // The doll's body may be a child of the object carrying its brain.
  EN_Enemigo* enemigo = nullptr;
  for (engine::Transform* t = &otro->transform(); t && !enemigo; t = t->parent())
    enemigo = t->gameObject()->GetComponent<EN_Enemigo>();
  // Without an EN_Enemigo up the hierarchy only the animation is left out.
  if (enemigo) enemigo->ReproducirAnimacion(EN_Enemigo::Accion::Atacar);
  Interaccionar();
}
