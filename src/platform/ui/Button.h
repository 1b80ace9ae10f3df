// A tappable widget: passes finger down and up to its object and raises a click.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/OperationCall.h"
#include "platform/input/PointerEvent.h"

namespace engine {

/// The interface module hands a finger's down and up to every component on the button's object
/// (the game's context buttons act on those), the button included. A finger lifted inside the
/// button's rectangle raises `onClick`. A button that is not interactable (itself or through a
/// canvas group above) still catches fingers but passes nothing on.
class Button : public Component {
  VG_COMPONENT(Button, Component)
 public:
  static void Reflect(TypeBuilder<Button>& t);

  bool interactable = true;
  Event<> onClick;
  /// Operations a scene binds to the click, run after the event's subscribers, in order.
  std::vector<OperationCall> onClickCalls;

  /// Own flag and every canvas group above.
  bool IsInteractable() const;
  /// A finger is down on it.
  bool isPressed() const { return pressedFingers_ > 0; }
  int clickCount() const { return clicks_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { pressedFingers_ = 0; }

 private:
  int pressedFingers_ = 0;
  int clicks_ = 0;
};

}  // namespace engine
