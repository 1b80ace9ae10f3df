/*
 * Gives out coins one use at a time. Interaccionar starts LanzarMoneda unless _enProceso says one
 * is under way; the sequence shakes the machine, puts it back in its resting pose, then copies the
 * template coin and throws the copy.
 */
#include "game/puzzles/puzzle3/PZ_3_Maquina_Moneda.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Rigidbody.h"

void PZ_3_Maquina_Moneda::Reflect(engine::TypeBuilder<PZ_3_Maquina_Moneda>& t) {
  t.Field("posicionMoneda", &PZ_3_Maquina_Moneda::posicionMoneda)
      .Field("fuerza", &PZ_3_Maquina_Moneda::fuerza)
      .Field("movimiento", &PZ_3_Maquina_Moneda::movimiento)
      .Field("_enProceso", &PZ_3_Maquina_Moneda::_enProceso)
      .Field("moneda", &PZ_3_Maquina_Moneda::moneda);
}
VG_REGISTER_COMPONENT(PZ_3_Maquina_Moneda);

void PZ_3_Maquina_Moneda::Interaccionar(Acciones accion, bool) {
  if (accion != Acciones::Recoger || _enProceso) return;
  lanzarMoneda = StartSequence(LanzarMoneda());
}

engine::Sequence PZ_3_Maquina_Moneda::LanzarMoneda() {
  _enProceso = true;
  const engine::Vec3 angulos = transform().localEulerAngles();
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->maquina_ganaste, transform().position(), 0.25f);
  // The budget runs from 1.5 in steps of 0.07 and the last pass starts at 0.03: 22 jolts, about
  // 1.54 s.
  for (float presupuesto = 1.5f; presupuesto >= 0; presupuesto -= 0.07f) {
    const engine::Vec3 sacudida{engine::Random::Range(0.0f, movimiento), engine::Random::Range(0.0f, movimiento),
                                engine::Random::Range(0.0f, movimiento)};
    // Each jolt adds 0 to movimiento degrees per axis to the saved angles, not to the current
    // ones, so the tilt never builds up.
    transform().SetLocalRotation(engine::math::FromEulerDegrees(angulos + sacudida));
    co_await engine::WaitSeconds(0.07f);
  }
  transform().SetLocalRotation(engine::math::FromEulerDegrees(angulos));
  if (engine::GameObject* plantilla = moneda.Get()) {
    // Worked out after the pose is restored, so the last jolt doesn't shift where the coin
    // appears.
    const engine::Vec3 donde = transform().TransformPoint(posicionMoneda);
    engine::GameObject* copia = engine::GameObject::Instantiate(plantilla, donde, engine::Quat{1, 0, 0, 0});
    if (copia) {
      copia->name = "Moneda";
      engine::Log::Info(gameObject()->Path() + ": gives a coin");
    }
    if (auto* b = copia ? copia->GetComponent<engine::Rigidbody>() : nullptr) {
      b->SetCollisionDetection(engine::CollisionDetection::Continuous);
      b->SetKinematic(false);
      b->SetUseGravity(true);
      // Thrown against the machine's own up axis, so the direction follows how the machine is
      // placed.
      b->SetVelocity(-transform().up() * fuerza);
      b->SetAngularVelocity({engine::Random::Range(1.0f, 7.5f), engine::Random::Range(1.0f, 7.5f),
                             engine::Random::Range(1.0f, 7.5f)});
    }
  }
  lanzarMoneda = {};
  // Reached with or without a coin template, so the machine accepts the next use either way.
  _enProceso = false;
}
