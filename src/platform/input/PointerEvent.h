// A finger going down or up on an interface element.
#pragma once

#include "platform/core/Math.h"

namespace engine {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0, 0};  // screen pixels, origin bottom-left
};

}  // namespace engine
