/*
 * Sets the creaking floors' shared object on or off from the chosen difficulty when the scene
 * starts.
 */
#include "game/enemy/ZC_ZonasDeCrujido.h"

#include "game/core/ES_EstadoJuego.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void ZC_ZonasDeCrujido::Reflect(engine::TypeBuilder<ZC_ZonasDeCrujido>& t) {
  t.Field("zonas", &ZC_ZonasDeCrujido::zonas);
}
VG_REGISTER_COMPONENT(ZC_ZonasDeCrujido);

void ZC_ZonasDeCrujido::Start() {
  engine::GameObject* z = zonas.Get();
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  // With no difficulty chosen yet, the floors keep the state the scene gave them.
  if (!z || !e || !e->dificultad) return;
  using D = ES_EstadoJuego::Dificultad;
  const D d = *e->dificultad;
  z->SetActive(d == D::Extremo || d == D::Dificil || d == D::Fantasma);
}
