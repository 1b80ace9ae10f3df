/*
 * Tells the doll's vision whether the player is inside the duct, by setting `_perderDeVista` on
 * entry and clearing it on exit.
 */
#include "game/interaction/CD_Conducto_Fantasma.h"

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

void CD_Conducto_Fantasma::Reflect(engine::TypeBuilder<CD_Conducto_Fantasma>& t) {
  t.Field("enemigo", &CD_Conducto_Fantasma::enemigo);
}
VG_REGISTER_COMPONENT(CD_Conducto_Fantasma);

void CD_Conducto_Fantasma::Awake() {
  if (!enemigo.Get())
    if (engine::Engine* e = engine::Engine::Current()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
}

// Both trigger events come here and differ just in `perder`; other bodies passing through change
// nothing.
void CD_Conducto_Fantasma::Perder(engine::Collider& other, bool perder) {
  if (!other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  // The vision is reached through the doll at each event, so a missing doll or vision is skipped.
  if (EN_Enemigo* e = enemigo.Get())
    if (EN_Vision* v = e->vision.Get()) v->_perderDeVista = perder;
}
