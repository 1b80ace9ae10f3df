// Turns SDL's touch and mouse events into device pointers with the game's finger numbers.
#pragma once

#include <map>
#include <vector>

#include "platform/input/DevicePointer.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// The window feeds it every event. Touch fingers keep their number from down to up; the
/// mouse's left button is finger 0, and the mouse events SDL makes up from touches are
/// dropped so a finger is not seen twice.
class SdlPointerDecoder {
 public:
  /// Appends what `e` means for fingers to `out` (nothing for other events). `window` gives
  /// the size that mouse coordinates are measured in.
  void Decode(const SDL_Event& e, SDL_Window* window, std::vector<DevicePointer>* out);

 private:
  int FreeTouchNumber() const;

  std::map<long long, int> touchFingers_;  // SDL finger id to ours
  bool mouseDown_ = false;
};

}  // namespace engine
