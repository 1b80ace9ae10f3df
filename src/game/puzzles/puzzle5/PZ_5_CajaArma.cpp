/*
 * A take is checked against the player's slots, and the first one that finds a DR_Llave there
 * opens the case. That take shows the shotgun at once, while AbrirTapa turns the lid over the
 * following frames. The _abierta flag links the two and keeps the opening to a single run.
 */
#include "game/puzzles/puzzle5/PZ_5_CajaArma.h"

#include "game/interaction/DR_Llave.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_5_CajaArma::Reflect(engine::TypeBuilder<PZ_5_CajaArma>& t) {
  t.Field("escopeta", &PZ_5_CajaArma::escopeta)
      .Field("tapa", &PZ_5_CajaArma::tapa)
      .Field("_abierta", &PZ_5_CajaArma::_abierta)
      .Field("observacion", &PZ_5_CajaArma::observacion);
}
VG_REGISTER_COMPONENT(PZ_5_CajaArma);

void PZ_5_CajaArma::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger) return;
  IT_Cartera* c = pz::Cartera();
  if (!c || !c->Contiene<DR_Llave>()) {
    pz::Observar(observacion);
    return;
  }
  if (_abierta) return;
  // Set before the sequence starts, so a further take cannot set a second one turning the same
  // lid.
  _abierta = true;
  if (engine::GameObject* e = escopeta.Get()) e->SetActive(true);
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->abrir_puerta_pequeña_1, transform().position(), 0.4f);
  engine::Log::Info(gameObject()->Path() + ": the gun case opens");
  StartSequence(AbrirTapa());
}

engine::Sequence PZ_5_CajaArma::AbrirTapa() {
  const engine::Quat abierta = engine::math::FromEulerDegrees({gradosAbierta, 0, 0});
  // Here t is both the clock and the blend. Each frame closes the fraction t of the turn still
  // left: nothing at t = 0, half of it at t = 0.5.
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / tiempoRotacion) {
    if (engine::GameObject* l = tapa.Get())
      l->transform().SetLocalRotation(glm::normalize(glm::slerp(l->transform().localRotation(), abierta, t)));
    co_await engine::NextFrame();
  }
}
