// Fingers from the device, scripts and tests, each held by the widget it went down on.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/PointerEvent.h"

namespace engine {

class GameObject;

/// A finger going down is given to the receiver of the widget under it: the nearest object,
/// from that widget up to its canvas, that carries an enabled component other than the
/// widget's own parts (classes marked kWidgetTrait), else the widget itself. The receiver gets
/// OnPointerDown, OnPointerMove while the finger is held (and once each frame), and OnPointerUp
/// wherever the finger lifts. Every held finger is what Input::touches() lists.
class PointerRouter {
 public:
  /// `hitTest` gives the topmost widget that takes touches at a screen point, or null.
  explicit PointerRouter(std::function<GameObject*(const Vec2&)> hitTest) : hitTest_(std::move(hitTest)) {}

  /// Positions are taken by value: callers may pass a finger's own stored position, and Up
  /// forgets that finger before it delivers.
  GameObject* Down(int fingerId, Vec2 pos);
  void Move(int fingerId, Vec2 pos);
  void Up(int fingerId, Vec2 pos);
  /// Moves every held finger where it is, so a held stick keeps feeding its value.
  void TickHeld();
  /// Lifts every finger, delivering each OnPointerUp.
  void LiftAll();
  /// Forgets every finger without delivering anything.
  void CancelAll();

  bool IsDown(int fingerId) const { return fingers_.contains(fingerId); }
  GameObject* Receiver(int fingerId) const;
  std::optional<Vec2> PositionOf(int fingerId) const;
  std::vector<int> held() const;

  /// The object a finger on `hit` goes to (see the class comment).
  static GameObject* ReceiverFor(GameObject* hit);
  /// Hands the held fingers to Input::touches(), with their phase and movement.
  void PublishTouches();

 private:
  enum class Kind { Down, Move, Up };
  struct Finger {
    Vec2 position{0, 0};
    Ref<GameObject> receiver;
  };
  void Deliver(GameObject* receiver, Kind kind, const PointerEvent& e);

  std::function<GameObject*(const Vec2&)> hitTest_;
  std::map<int, Finger> fingers_;
  std::map<int, Vec2> lastPublished_;
};

}  // namespace engine
