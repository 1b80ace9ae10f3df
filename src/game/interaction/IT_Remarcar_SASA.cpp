#include "game/interaction/IT_Remarcar_SASA.h"

#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/GameObject.h"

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
    for (IT_Interactivo* i : t->gameObject()->GetComponents<IT_Interactivo>())
      if (ST_EnlaceTardio::EsDeClase(i, "IT_Recogible")) {
        recogiblePadre = i;
        break;
      }
}

void IT_Remarcar_SASA::Activar() {
  if (!recogiblePadre.Get()) return;
  // HOOK: subscribes Recodigo and Soltado to the pickup's lo_Recogio and lo_Solto once pickups
  // raise them.
  mantener_.Stop();
  mantener_ = StartSequence(Mantener());
}

engine::Sequence IT_Remarcar_SASA::Mantener() {
  for (;;) {
    if (engine::MeshRenderer* m = meshRenderer.Get(); m && m->enabled() != activado) m->SetEnabled(activado);
    co_await engine::NextFrame();
  }
}
