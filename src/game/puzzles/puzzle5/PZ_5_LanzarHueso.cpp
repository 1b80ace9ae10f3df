/*
 * Pulls one bone along a shot by hooking its body to a spring whose other end stands at a computed
 * point. Disparar finds the wall, places the spring and hooks the bone, and a delayed call to
 * Desenganchar lets it go. The spring's object stays in the scene between shots, idle while
 * connectedBody is null.
 */
#include "game/puzzles/puzzle5/PZ_5_LanzarHueso.h"

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Physics.h"

void PZ_5_LanzarHueso::Reflect(engine::TypeBuilder<PZ_5_LanzarHueso>& t) {
  t.Field("enemigo", &PZ_5_LanzarHueso::enemigo)
      .Field("rigidbody", &PZ_5_LanzarHueso::rigidbody)
      .Field("joint", &PZ_5_LanzarHueso::joint)
      .Operation("Desenganchar", &PZ_5_LanzarHueso::Desenganchar);
}
VG_REGISTER_COMPONENT(PZ_5_LanzarHueso);

void PZ_5_LanzarHueso::Awake() {
  if (!enemigo.Get()) enemigo = pz::Buscar<EN_Enemigo>();
  if (!rigidbody.Get()) rigidbody = GetComponent<engine::Rigidbody>();
}

void PZ_5_LanzarHueso::Disparar(const engine::Vec3& origen, const engine::Vec3& direccion, float fuerza,
                                const engine::Vec3& posicion_hueso) {
  // 1. The wall behind the bone; with none within reach the bone is not pulled.
  static const uint32_t paredes =
      engine::ProjectSettings::GetMask({ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Interactivo_C});
  engine::RaycastHit pared;
  // A zero direction is turned away here because normalizing it further down would give no valid
  // position.
  if (glm::length(direccion) <= 0 ||
      !engine::Physics::Raycast(origen, direccion, alcance, paredes, &pared, engine::QueryTriggers::Ignore))
    return;
  // 2. The spring's fixed end, made once.
  if (!joint.Get()) {
    engine::GameObject* o = engine::GameObject::Create("Joint-Arrastrar", gameObject()->scene());
    auto* b = o->AddComponent<engine::Rigidbody>();
    b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    // Kinematic, so the spring moves the bone and not this end.
    b->SetKinematic(true);
    b->SetUseGravity(false);
    auto* j = o->AddComponent<engine::SpringJoint>();
    j->spring = resorte;
    j->autoConfigureConnectedAnchor = false;
    joint = j;
  }
  // 3. The pull reaches `fuerza` past the bone, unless that is beyond the wall.
  const float d1 = glm::distance(origen, posicion_hueso);
  const float d2 = glm::distance(origen, pared.point);
  const float d3 = glm::distance(posicion_hueso, pared.point);
  // With the bone on the line at 5 m, the wall at 6 m and fuerza 3, the pull of 8 m passes the
  // wall and becomes 5 + 1 = 6 m.
  float tiron = d1 + fuerza;
  if (tiron > d2) tiron = d1 + d3;
  // 4. Hooked for a tenth of a second.
  engine::SpringJoint* j = joint.Get();
  // Moved before the bone is hooked, so the spring never pulls towards the previous shot's point.
  j->transform().SetPosition(origen + glm::normalize(direccion) * tiron);
  j->connectedBody = rigidbody;
  // A second hit 0.06 s after the first would otherwise be let go by the first one's timer, after
  // only 0.04 s.
  CancelInvoke("Desenganchar");
  Invoke("Desenganchar", duracionTiron);
}

void PZ_5_LanzarHueso::Desenganchar() {
  if (engine::SpringJoint* j = joint.Get()) j->connectedBody = nullptr;
}
