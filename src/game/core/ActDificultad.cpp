/*
 * Hides its object at start and shows it again only if the flag for the run's current difficulty
 * is set.
 */
#include "game/core/ActDificultad.h"

#include "game/core/ES_EstadoJuego.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void ActDificultad::Reflect(engine::TypeBuilder<ActDificultad>& t) {
  t.Field("facil", &ActDificultad::facil)
      .Field("normal", &ActDificultad::normal)
      .Field("dificil", &ActDificultad::dificil)
      .Field("extremo", &ActDificultad::extremo)
      .Field("fantasma", &ActDificultad::fantasma);
}
VG_REGISTER_COMPONENT(ActDificultad);

void ActDificultad::Start() {
  // Hiding comes first so that each early return below (no game state, no difficulty chosen, a
  // value the switch does not list) leaves the object hidden. Only a set flag brings it back.
  gameObject()->SetActive(false);
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  if (!estado || !estado->dificultad) return;
  bool flag = false;
  switch (*estado->dificultad) {
    case ES_EstadoJuego::Dificultad::Extremo: flag = extremo; break;
    case ES_EstadoJuego::Dificultad::Dificil: flag = dificil; break;
    case ES_EstadoJuego::Dificultad::Normal: flag = normal; break;
    case ES_EstadoJuego::Dificultad::Facil: flag = facil; break;
    case ES_EstadoJuego::Dificultad::Fantasma: flag = fantasma; break;
    default: return;
  }
  if (flag) gameObject()->SetActive(true);
}
