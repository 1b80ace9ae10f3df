// Widgets that follow a held finger as it moves (the movement stick, the look pad).
#pragma once

#include "platform/input/PointerEvent.h"

namespace engine {

/// Implemented by a component, next to its OnPointerDown/OnPointerUp: the interface module
/// calls it while a finger that went down on its object moves.
class PointerMoveHandler {
 public:
  virtual ~PointerMoveHandler() = default;
  virtual void OnPointerMove(const PointerEvent& event) = 0;
};

}  // namespace engine
