// A finger or the mouse as the window's device reports it, before the interface routes it.
#pragma once

#include "platform/core/Math.h"

namespace engine {

struct DevicePointer {
  enum class Kind {
    Down,
    Move,
    Up,
    /// The game lost the device (focus lost, minimised): every held finger lifts.
    LiftAll,
  };
  Kind kind = Kind::Down;
  /// 0 for the left mouse button; a touch screen's fingers get 1, 2... while they are down.
  int fingerId = 0;
  /// Where, as a fraction of the screen (0..1 on each axis), origin bottom-left.
  Vec2 position{0, 0};
};

}  // namespace engine
