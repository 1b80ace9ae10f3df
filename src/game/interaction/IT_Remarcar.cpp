#include "game/interaction/IT_Remarcar.h"

#include "game/core/ST_Utilidades.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/GameObject.h"

void IT_Remarcar::Reflect(engine::TypeBuilder<IT_Remarcar>& t) {
  t.Field("recogiblePadre", &IT_Remarcar::recogiblePadre)
      .Field("meshRenderer", &IT_Remarcar::meshRenderer)
      .Field("modeloDistinto", &IT_Remarcar::modeloDistinto)
      .Field("modeloPadre", &IT_Remarcar::modeloPadre)
      .Operation("Activar", &IT_Remarcar::Activar)
      .Operation("Desactivar", &IT_Remarcar::Desactivar)
      .Operation("Estado", &IT_Remarcar::Estado);
}
VG_REGISTER_COMPONENT(IT_Remarcar);

void IT_Remarcar::Awake() {
  meshRenderer = GetComponent<engine::MeshRenderer>();
  BuscarPadre();
}

void IT_Remarcar::BuscarPadre() {
  // The pickup is the nearest pickup on this object or its parents.
  for (engine::Transform* t = &transform(); t && !recogiblePadre.Get(); t = t->parent())
    for (IT_Interactivo* i : t->gameObject()->GetComponents<IT_Interactivo>())
      if (ST_EnlaceTardio::EsDeClase(i, "IT_Recogible")) {
        recogiblePadre = i;
        break;
      }
}

void IT_Remarcar::Activar() {
  // A shell kept hidden in the scene has not been woken yet: it looks for its pickup now,
  // while it still hangs under it.
  if (!recogiblePadre.Get()) BuscarPadre();
  if (!recogiblePadre.Get()) return;
  if (!meshRenderer.Get()) meshRenderer = GetComponent<engine::MeshRenderer>();
  transform().SetParent(nullptr, true);
  gameObject()->SetActive(true);
  seguir_.Stop();
  seguir_ = StartSequence(Seguir());
}

void IT_Remarcar::Desactivar() { Estado(false); }

void IT_Remarcar::Estado(bool estado) {
  if (engine::MeshRenderer* m = meshRenderer.Get()) m->SetEnabled(estado);
}

engine::Sequence IT_Remarcar::Seguir() {
  // HOOK: the pickup's taken and dropped events (lo_Recogio, lo_Solto) call Recodigo and
  // Soltado once pickups raise them; until then the shell stays drawn while the pickup is held.
  Estado(true);
  IT_Interactivo* recogible = recogiblePadre.Get();
  modeloPadre = modeloDistinto.Get() ? modeloDistinto.Get() : (recogible ? recogible->gameObject() : nullptr);
  for (;;) {
    if (engine::GameObject* modelo = modeloPadre.Get()) {
      engine::Transform& objetivo = modelo->transform();
      transform().SetPositionAndRotation(objetivo.position(), objetivo.rotation());
      ST_Utilidades::AsignarEscalaGlobal(transform(), objetivo.lossyScale());
    }
    co_await engine::NextFrame();
  }
}
