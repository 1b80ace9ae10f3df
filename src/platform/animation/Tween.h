// The tween service: eased moves of an object's local position (a widget's local x) and eased
// values over a duration, advanced by the animation module every frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/animation/Easing.h"
#include "platform/core/Math.h"

namespace engine {

class GameObject;

/// A running tween. Setters may be chained right after starting it; on a finished or
/// cancelled tween they do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool active() const;
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  /// Runs on real time (menus while the game is paused).
  TweenHandle& SetUnscaledTime(bool unscaled = true);
  TweenHandle& OnComplete(std::function<void()> done);
  void Cancel();

 private:
  uint64_t id_ = 0;
};

class Tween {
 public:
  /// Moves `object`'s local x to `to` over `duration` seconds. A later move of the same
  /// object's local position replaces an unfinished one.
  static TweenHandle MoveLocalX(GameObject* object, float to, float duration, Ease ease = Ease::InOutQuad);
  static TweenHandle MoveLocalY(GameObject* object, float to, float duration, Ease ease = Ease::InOutQuad);
  static TweenHandle MoveLocal(GameObject* object, const Vec3& to, float duration, Ease ease = Ease::InOutQuad);
  /// Calls `apply` with values going from `from` to `to`.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> apply,
                           Ease ease = Ease::InOutQuad);
  /// Stops the tweens of an object where they are.
  static void Cancel(GameObject* object);
  static bool IsTweening(GameObject* object);
  /// Tweens not yet finished.
  static int Count();
};

}  // namespace engine
