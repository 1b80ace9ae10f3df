/*
 * Switches a highlight mesh on and off from one flag, which the pickup's dropped and taken events
 * raise and lower. Awake finds the mesh drawer and the nearest pickup up the tree; Activar then
 * subscribes to that pickup and starts a sequence that applies the flag every frame.
 */
#include "game/interaction/IT_Remarcar_SASA.h"

#include "game/interaction/IT_Recogible.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void IT_Remarcar_SASA::Reflect(engine::TypeBuilder<IT_Remarcar_SASA>& t) {
  t.Field("recogiblePadre", &IT_Remarcar_SASA::recogiblePadre)
      .Field("meshRenderer", &IT_Remarcar_SASA::meshRenderer)
      .Field("activado", &IT_Remarcar_SASA::activado)
      .Operation("Activar", &IT_Remarcar_SASA::Activar)
      .Operation("Recodigo", &IT_Remarcar_SASA::Recodigo)
      .Operation("Soltado", &IT_Remarcar_SASA::Soltado);
}
VG_REGISTER_COMPONENT(IT_Remarcar_SASA);

void IT_Remarcar_SASA::Awake() {
  meshRenderer = GetComponent<engine::MeshRenderer>();
  for (engine::Transform* t = &transform(); t && !recogiblePadre.Get(); t = t->parent())
    recogiblePadre = t->gameObject()->GetComponent<IT_Recogible>();
}

void IT_Remarcar_SASA::Activar() {
  IT_Recogible* recogible = recogiblePadre.Get();
  if (!recogible) return;
  // Dropping the earlier pair first keeps a second activation from subscribing twice.
  if (IT_Recogible* antes = escuchado_.Get()) {
    antes->lo_Recogio.Remove(alRecoger_);
    antes->lo_Solto.Remove(alSoltar_);
  }
  escuchado_ = recogible;
  engine::Ref<IT_Remarcar_SASA> yo(this);
  alRecoger_ = recogible->lo_Recogio.Add([yo] { if (IT_Remarcar_SASA* r = yo.Get()) r->Recodigo(); }, Id());
  alSoltar_ = recogible->lo_Solto.Add([yo] { if (IT_Remarcar_SASA* r = yo.Get()) r->Soltado(); }, Id());
  // Activation leaves `activado` as it is: from its default of false, the mesh stays off until a
  // drop raises it.
  mantener_.Stop();
  mantener_ = StartSequence(Mantener());
}

engine::Sequence IT_Remarcar_SASA::Mantener() {
  for (;;) {
    if (engine::MeshRenderer* m = meshRenderer.Get(); m && m->enabled() != activado) m->SetEnabled(activado);
    co_await engine::NextFrame();
  }
}
