// The movement stick as phone players expect it: it appears where the thumb lands anywhere on the
// free left part of the screen and follows the thumb when it slides past the rim. Fixed, it stays
// at its place and only its knob moves.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/PointerMoveHandler.h"

class UI_Joystick : public engine::Component, public engine::PointerMoveHandler {
  VG_COMPONENT(UI_Joystick, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Joystick>& t);

  /// The stick itself (its ring and knob), a child of this touch area.
  engine::Ref<engine::MovementStick> palanca;
  /// The stick stays where the scene puts it instead of coming to the thumb.
  bool fijo = false;

  void AsignarFijo(bool valor);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerMove(const engine::PointerEvent& event) override;

 private:
  /// Moves the stick by `pixels` on screen and lays the interface out again, so the stick
  /// measures the thumb from its new centre at once.
  void Desplazar(const engine::Vec2& pixels);
  void Reposar();
  int dedo_ = -1;
  std::optional<engine::Vec2> reposo_;
};
