// The look pad over the right half of the screen: a finger dragged over it turns the view, with
// a sensitivity of its own on each axis and the vertical optionally inverted.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerMoveHandler.h"

class UI_PanelMirar : public engine::Component, public engine::PointerMoveHandler {
  VG_COMPONENT(UI_PanelMirar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_PanelMirar>& t);
  /// Degrees per canvas unit of finger travel.
  float sensibilidadX = 0.2f;
  float sensibilidadY = 0.2f;
  /// Dragging up looks down.
  bool invertirY = false;

  bool sostenido() const { return dedo_ >= 0; }

  void OnDisable() override { dedo_ = -1; }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerMove(const engine::PointerEvent& event) override;

 private:
  int dedo_ = -1;
  engine::Vec2 ultimo_{0, 0};
};
