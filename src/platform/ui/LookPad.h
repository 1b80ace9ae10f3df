// The on-screen area that turns the first-person view as a finger drags over it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerMoveHandler.h"

namespace engine {

/// While a finger that went down on the pad moves, adds its travel to
/// Input::firstPerson().look: `sensitivity` degrees per canvas unit, x to the right turns
/// right (yaw), y upwards looks up (pitch). The controller consumes the value each frame.
class LookPad : public Component, public PointerMoveHandler {
  VG_COMPONENT(LookPad, Component)
 public:
  static void Reflect(TypeBuilder<LookPad>& t);

  float sensitivity = 0.2f;
  bool invertY = false;

  bool held() const { return fingerId_ >= 0; }
  void Release() { fingerId_ = -1; }

  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;

 private:
  int fingerId_ = -1;
  Vec2 last_{0, 0};
};

}  // namespace engine
