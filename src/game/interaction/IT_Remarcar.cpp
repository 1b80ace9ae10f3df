#include "game/interaction/IT_Remarcar.h"

#include "game/core/ST_Utilidades.h"
#include "game/interaction/IT_Recogible.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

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
    recogiblePadre = t->gameObject()->GetComponent<IT_Recogible>();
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
  // Hidden while the pickup is in the hand, drawn again when it is dropped.
  IT_Recogible* recogible = recogiblePadre.Get();
  if (IT_Recogible* antes = escuchado_.Get()) {
    antes->lo_Recogio.Remove(alRecoger_);
    antes->lo_Solto.Remove(alSoltar_);
  }
  escuchado_ = recogible;
  if (recogible) {
    engine::Ref<IT_Remarcar> yo(this);
    alRecoger_ = recogible->lo_Recogio.Add([yo] { if (IT_Remarcar* r = yo.Get()) r->Recodigo(); }, Id());
    alSoltar_ = recogible->lo_Solto.Add([yo] { if (IT_Remarcar* r = yo.Get()) r->Soltado(); }, Id());
  }
  Estado(true);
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
