/*
 * Starts the doll's patrol from a trigger volume when the player enters it.
 */
#include "game/enemy/ForzarPatrulla.h"

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

void ForzarPatrulla::Reflect(engine::TypeBuilder<ForzarPatrulla>& t) { t.Field("enemigo", &ForzarPatrulla::enemigo); }
VG_REGISTER_COMPONENT(ForzarPatrulla);

void ForzarPatrulla::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  EN_Enemigo* e = enemigo.Get();
  // A doll already under way is left alone, so walking in later does not start its patrol over.
  if (!e || e->_comenzoAMoverse) return;
  engine::Log::Debug(gameObject()->Path() + ": the player walked in");
  e->ComenzarAPatrullar();
}
