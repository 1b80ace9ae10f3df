/*
 * Moves the jaw in two separate ways: one restarts an animation, the other runs a sequence over
 * several frames that turns the transform, holds it and puts it back.
 */
#include "game/enemy/EN_Mandibula.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void EN_Mandibula::Reflect(engine::TypeBuilder<EN_Mandibula>& t) {
  t.Field("animator", &EN_Mandibula::animator)
      .Field("tiempoDeRotacion", &EN_Mandibula::tiempoDeRotacion)
      .Field("grados", &EN_Mandibula::grados)
      .Field("_rotando", &EN_Mandibula::_rotando)
      .Operation("Abrir", &EN_Mandibula::Abrir)
      .Operation("Rotar", &EN_Mandibula::Rotar);
}
VG_REGISTER_COMPONENT(EN_Mandibula);

void EN_Mandibula::Abrir() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  a->Rebind();
  a->Play("Hablar", 0.0f);
}

void EN_Mandibula::Rotar() { StartSequence(Rotar_Corrutina()); }

engine::Sequence EN_Mandibula::Rotar_Corrutina() {
  _rotando = true;
  const engine::Quat inicio = transform().localRotation();
  // Multiplying on the right turns the jaw about its own X axis, starting from its current pose.
  const engine::Quat final = inicio * engine::math::FromEulerDegrees({grados, 0, 0});
  // t is the fraction done: at 0.15 s, a 0.03 s frame adds 0.2.
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / tiempoDeRotacion) {
    transform().SetLocalRotation(glm::slerp(inicio, final, t));
    co_await engine::NextFrame();
  }
  // The loop ends before showing t = 1, so the exact end pose is set here.
  transform().SetLocalRotation(final);
  co_await engine::WaitSeconds(3.0f);
  transform().SetLocalRotation(inicio);
  _rotando = false;
}
