/*
 * Moves the stick's ring under the thumb and passes the touch on to the stick itself. One finger
 * owns the stick at a time, held in dedo_, with -1 for none. Unless fijo is set, a press centres
 * the ring on the finger and a drag pulls it along. Release, disabling or an outside reset of the
 * stick brings it back to reposo_.
 */
#include "game/player/UI_Joystick.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

void UI_Joystick::Reflect(engine::TypeBuilder<UI_Joystick>& t) {
  t.Field("palanca", &UI_Joystick::palanca).Field("fijo", &UI_Joystick::fijo).Operation("AsignarFijo", &UI_Joystick::AsignarFijo);
}
VG_REGISTER_COMPONENT(UI_Joystick);

void UI_Joystick::Start() {
  // Until this records the resting place, Reposar moves nothing.
  if (engine::MovementStick* p = palanca.Get())
    if (auto* rt = p->GetComponent<engine::RectTransform>()) reposo_ = rt->anchoredPosition();
}

void UI_Joystick::AsignarFijo(bool valor) {
  fijo = valor;
  // With a finger down the ring stays where it is and goes home on release.
  if (dedo_ < 0) Reposar();
}

void UI_Joystick::Reposar() {
  engine::MovementStick* p = palanca.Get();
  auto* rt = p ? p->GetComponent<engine::RectTransform>() : nullptr;
  if (rt && reposo_ && rt->anchoredPosition() != *reposo_) rt->SetAnchoredPosition(*reposo_);
}

void UI_Joystick::Desplazar(const engine::Vec2& pixels) {
  engine::MovementStick* p = palanca.Get();
  auto* rt = p ? p->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) return;
  const engine::Vec2 escala = rt->placement().scale;
  if (!(escala.x > 0) || !(escala.y > 0)) return;
  // Pixels become canvas units here, so at scale 2 a shift of 10 pixels moves the anchor by 5. The
  // check above keeps a zero scale from dividing.
  rt->SetAnchoredPosition(rt->anchoredPosition() + pixels / escala);
  // The layout is refreshed at once, before the stick handles the same touch.
  if (engine::Engine* e = engine::Engine::Current()) e->GetModule<engine::UiModule>().UpdateLayout();
}

void UI_Joystick::OnPointerDown(const engine::PointerEvent& e) {
  engine::MovementStick* p = palanca.Get();
  if (!p || dedo_ >= 0) return;
  dedo_ = e.fingerId;
  if (!fijo)
    if (auto* rt = p->GetComponent<engine::RectTransform>()) Desplazar(e.position - rt->screenRect().center());
  p->OnPointerDown(e);
}

void UI_Joystick::OnPointerMove(const engine::PointerEvent& e) {
  engine::MovementStick* p = palanca.Get();
  if (!p || e.fingerId != dedo_) return;
  if (!fijo)
    if (auto* rt = p->GetComponent<engine::RectTransform>()) {
      // Past the rim the ring is dragged along, so the thumb never leaves it.
      const float radio = (p->radius > 0 ? p->radius : rt->localRect().size().x * 0.5f) * rt->placement().scale.x;
      const engine::Vec2 desde = e.position - rt->screenRect().center();
      const float largo = std::sqrt(desde.x * desde.x + desde.y * desde.y);
      // With a radius of 50 and the finger 80 pixels out, the ring moves 30 towards it, leaving
      // the finger exactly on the rim.
      if (radio > 0 && largo > radio) Desplazar(desde * ((largo - radio) / largo));
    }
  p->OnPointerMove(e);
}

void UI_Joystick::OnPointerUp(const engine::PointerEvent& e) {
  if (e.fingerId != dedo_) return;
  dedo_ = -1;
  if (engine::MovementStick* p = palanca.Get()) p->OnPointerUp(e);
  Reposar();
}

void UI_Joystick::Update() {
  // The controller can send the stick back to rest (a catch, a duct); the ring goes home too.
  engine::MovementStick* p = palanca.Get();
  // The ring is still owned but the stick is no longer held, so ownership ends and that finger's
  // later moves are ignored.
  if (dedo_ >= 0 && p && !p->held()) {
    dedo_ = -1;
    Reposar();
  }
}

void UI_Joystick::OnDisable() {
  dedo_ = -1;
  if (engine::MovementStick* p = palanca.Get()) p->ResetStick();
  Reposar();
}
