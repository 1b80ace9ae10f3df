/*
 * Turns the drag of one finger into look input: the press claims the finger, moves add its scaled
 * travel to the shared first-person input, and release or disabling frees the pad.
 */
#include "game/player/UI_PanelMirar.h"

#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

void UI_PanelMirar::Reflect(engine::TypeBuilder<UI_PanelMirar>& t) {
  t.Field("sensibilidadX", &UI_PanelMirar::sensibilidadX)
      .Field("sensibilidadY", &UI_PanelMirar::sensibilidadY)
      .Field("invertirY", &UI_PanelMirar::invertirY);
}
VG_REGISTER_COMPONENT(UI_PanelMirar);

void UI_PanelMirar::OnPointerDown(const engine::PointerEvent& e) {
  if (dedo_ >= 0) return;
  dedo_ = e.fingerId;
  ultimo_ = e.position;
}

void UI_PanelMirar::OnPointerUp(const engine::PointerEvent& e) {
  if (e.fingerId == dedo_) dedo_ = -1;
}

void UI_PanelMirar::OnPointerMove(const engine::PointerEvent& e) {
  if (e.fingerId != dedo_) return;
  const engine::Vec2 delta = e.position - ultimo_;
  ultimo_ = e.position;
  auto* rt = GetComponent<engine::RectTransform>();
  const engine::Vec2 escala = rt ? rt->placement().scale : engine::Vec2(1, 1);
  // A zero, negative or NaN scale would spoil the division below. `ultimo_` has already advanced,
  // so this travel is dropped, not saved up.
  if (!(escala.x > 0) || !(escala.y > 0)) return;
  // Canvas units, so a swipe turns the view as far on a small phone as on a tablet.
  const engine::Vec2 unidades = delta / escala;
  // Added, not assigned, so moves add up: at 0.2, 30 units and then 20 turn 10 degrees.
  engine::Input::firstPerson().look +=
      engine::Vec2(unidades.x * sensibilidadX, unidades.y * sensibilidadY * (invertirY ? -1.0f : 1.0f));
}
