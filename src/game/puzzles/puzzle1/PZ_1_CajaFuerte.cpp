/*
 * Opens the safe for a player who carries the code paper, which is only checked for and not used
 * up. The opening runs once, as a sequence that shows the button straight away and then swings the
 * lid for two seconds.
 */
#include "game/puzzles/puzzle1/PZ_1_CajaFuerte.h"

#include <algorithm>

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle1/PZ_1_Codigo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_1_CajaFuerte::Reflect(engine::TypeBuilder<PZ_1_CajaFuerte>& t) {
  t.Field("caja", &PZ_1_CajaFuerte::caja)
      .Field("botonDeDiamante", &PZ_1_CajaFuerte::botonDeDiamante)
      .Field("_grados", &PZ_1_CajaFuerte::_grados)
      .Field("_velocidad", &PZ_1_CajaFuerte::_velocidad)
      .Field("_rotado", &PZ_1_CajaFuerte::_rotado)
      .Field("observacion", &PZ_1_CajaFuerte::observacion);
}
VG_REGISTER_COMPONENT(PZ_1_CajaFuerte);

void PZ_1_CajaFuerte::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger) return;
  IT_Cartera* c = pz::Cartera();
  if (!c || !c->Contiene<PZ_1_Codigo>()) {
    pz::Observar(observacion);
    return;
  }
  if (!_rotado) StartSequence(Abrir());
}

engine::Sequence PZ_1_CajaFuerte::Abrir() {
  // Raised before the first wait, so another press during the swing does not start a second one.
  _rotado = true;
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->abrirCajaFuerte, transform().position(), 0.3f);
  if (engine::GameObject* b = botonDeDiamante.Get()) b->SetActive(true);
  float yaw = 0;
  for (float t = 0; t < 2.0f; t += engine::Time::deltaTime()) {
    if (engine::GameObject* tapa = caja.Get()) {
      // Each frame covers a fraction of what remains, so the lid slows as it opens. At 60 frames a
      // second and speed 2 the first step is 1/30 of -100, about -3.3 degrees, and two seconds
      // bring it to about -98.
      yaw += (_grados - yaw) * std::clamp(_velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
      const engine::Vec3 e = tapa->transform().localEulerAngles();
      tapa->transform().SetLocalRotation(engine::math::FromEulerDegrees({e.x, yaw, e.z}));
    }
    co_await engine::NextFrame();
  }
}
