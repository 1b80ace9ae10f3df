/*
 * Opens the chest for a player who carries the key, which stays in its slot. The goat's head is
 * activated as the opening starts, and the lid then turns for three seconds; without the key a
 * closed chest gives its remark.
 */
#include "game/puzzles/puzzle2/PZ_2_Baul.h"

#include <algorithm>

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle2/PZ_2_Llave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_2_Baul::Reflect(engine::TypeBuilder<PZ_2_Baul>& t) {
  t.Field("cabra", &PZ_2_Baul::cabra)
      .Field("tapa", &PZ_2_Baul::tapa)
      .Field("_abierto", &PZ_2_Baul::_abierto)
      .Field("_velocidad", &PZ_2_Baul::_velocidad)
      .Field("_grados", &PZ_2_Baul::_grados)
      .Field("observacion", &PZ_2_Baul::observacion);
}
VG_REGISTER_COMPONENT(PZ_2_Baul);

void PZ_2_Baul::Interaccionar(Acciones accion, bool) {
  if (accion != Acciones::Recoger) return;
  IT_Cartera* c = pz::Cartera();
  if (c && c->Contiene<PZ_2_Llave>()) {
    if (!_abierto) StartSequence(Abrir());
    return;
  }
  if (!_abierto) pz::Observar(observacion);
}

engine::Sequence PZ_2_Baul::Abrir() {
  // Raised before the first wait, so further presses while the lid moves start nothing.
  _abierto = true;
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->baulAbriendose, transform().position(), 0.7f);
  if (engine::GameObject* c = cabra.Get()) c->SetActive(true);
  // An absolute local rotation, so any yaw or roll the lid had fades to zero as it opens.
  const engine::Quat abierta = engine::math::FromEulerDegrees({_grados, 0, 0});
  for (float t = 0; t < 3.0f; t += engine::Time::deltaTime()) {
    if (engine::GameObject* l = tapa.Get()) {
      const float f = std::clamp(_velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
      // The step is a share of the remaining turn, so it shrinks. From a closed lid at 0, with
      // speed 1, three seconds reach about -95 of the -100 degrees.
      l->transform().SetLocalRotation(engine::math::Nlerp(l->transform().localRotation(), abierta, f));
    }
    co_await engine::NextFrame();
  }
}
