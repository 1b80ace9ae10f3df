/*
 * Turns finger touches into one press and one release sent to ES_Controles, and gives subclasses
 * their moments to light the image. The finger set decides both edges: Click(false) goes out when
 * it stops being empty, Click(true) when it empties again. Being disabled forces the release.
 */
#include "game/player/UI_Boton.h"

#include "game/core/ST_Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Vision.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/PointerEvent.h"

void UI_Boton::Reflect(engine::TypeBuilder<UI_Boton>& t) {
  t.Field("accion", &UI_Boton::accion).Field("imagen", &UI_Boton::imagen).Field("_presionando", &UI_Boton::_presionando);
}
VG_REGISTER_COMPONENT(UI_Boton);

void UI_Boton::Awake() { imagen = GetComponent<engine::UiImage>(); }

void UI_Boton::OnEnable() { ReglaAlMostrarse(); }

void UI_Boton::Update() { ReglaPorCuadro(); }

void UI_Boton::OnDisable() {
  // A button hidden under a finger still lets go of its action, so nothing stays pressed.
  if (dedos_.empty()) return;
  // Emptied before the release goes out, so a later lift of the same finger finds nothing to erase
  // and sends no second one.
  dedos_.clear();
  _presionando = -1;
  Click(true);
}

bool UI_Boton::Encendido() const {
  engine::UiImage* i = imagen.Get();
  return isActiveAndEnabled() && i && i->enabled() && i->raycastTarget;
}

void UI_Boton::OnPointerDown(const engine::PointerEvent& e) {
  bool primero = dedos_.empty();
  dedos_.insert(e.fingerId);
  if (!primero) return;
  _presionando = 1;
  Click(false);
}

void UI_Boton::OnPointerUp(const engine::PointerEvent& e) {
  // With fingers 1 and 2 down, lifting 1 sends nothing and lifting 2 releases. A finger that did
  // not go down here is ignored.
  if (!dedos_.erase(e.fingerId) || !dedos_.empty()) return;
  _presionando = -1;
  Click(true);
}

void UI_Boton::Click(bool seSolto) {
  if (ES_Controles* c = ES_Controles::controles.Get()) c->Click(accion, seSolto);
}

void UI_Boton::Encender(bool estado) {
  if (engine::UiImage* i = imagen.Get()) ST_Utilidades::AsignarEstado(*i, estado);
}

IT_Interactivo* UI_Boton::EnVista(JG_Vision* vision) { return vision ? vision->ElementoEnVista.Get() : nullptr; }

IT_Cartera* UI_Boton::Cartera() { return IT_Cartera::cartera.Get(); }
