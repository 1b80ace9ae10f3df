#include "game/puzzles/puzzle6/Tumba.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle6/Pala_Para_Tumba.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void Tumba::Reflect(engine::TypeBuilder<Tumba>& t) {
  t.Field("_abierto", &Tumba::_abierto)
      .Field("_velocidad", &Tumba::_velocidad)
      .Field("_grados", &Tumba::_grados)
      .Field("observacion", &Tumba::observacion);
}
VG_REGISTER_COMPONENT(Tumba);

void Tumba::Start() { VisibleParaMano = !_abierto; }

void Tumba::Interaccionar(Acciones accion, bool seSolto) {
  // Only the press: the release of the same tap would find the grave open and do nothing anyway,
  // but a release with no shovel must not show the remark over the opening.
  if (accion != Acciones::Recoger || seSolto || _abierto) return;
  IT_Cartera* c = pz::Cartera();
  if (c && c->Contiene<Pala_Para_Tumba>()) {
    _abierto = true;
    StartSequence(Abrir());
  } else {
    pz::Observar(observacion);
  }
}

engine::Sequence Tumba::Abrir() {
  engine::Log::Info(gameObject()->Path() + ": the shovel opens the grave");
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->baulAbriendose, transform().position(), 0.7f);
  const engine::Quat giro = engine::math::FromEulerDegrees({0, _grados, 0});
  for (float t = 0; t < 3.0f; t += engine::Time::deltaTime()) {
    const float dt = engine::Time::deltaTime();
    engine::Transform& losa = transform();
    losa.SetLocalRotation(glm::normalize(glm::slerp(losa.localRotation(), giro, engine::math::Clamp01(_velocidad * dt))));
    losa.SetLocalPosition(glm::mix(losa.localPosition(), posicionAbierta, engine::math::Clamp01(2.0f * dt)));
    co_await engine::NextFrame();
  }
}
