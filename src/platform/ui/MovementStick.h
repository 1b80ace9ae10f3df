// The on-screen movement stick of the first-person controller.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerMoveHandler.h"

namespace engine {

class RectTransform;

/// A finger that goes down on the stick's area drives Input::firstPerson().move by its offset
/// from the area's centre: `radius` (canvas units; 0 means half the area's width) away is full
/// speed, and the knob follows the finger inside that circle. Only the first finger counts;
/// lifting it, ResetStick() or Input::firstPerson().resetStick (honoured by the interface module
/// at the start of the next frame, for every stick) brings the stick back to rest.
class MovementStick : public Component, public PointerMoveHandler {
  VG_COMPONENT(MovementStick, Component)
 public:
  static void Reflect(TypeBuilder<MovementStick>& t);

  Ref<RectTransform> knob;
  float radius = 0;
  /// Offsets below this fraction of the radius count as rest.
  float deadZone = 0.1f;

  /// Lets go of the finger, zeroes the movement and centres the knob.
  void ResetStick();
  bool held() const { return fingerId_ >= 0; }
  Vec2 value() const { return value_; }

  void OnDisable() override { ResetStick(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;

 private:
  void Track(const Vec2& screenPos);
  int fingerId_ = -1;
  Vec2 value_{0, 0};
};

}  // namespace engine
