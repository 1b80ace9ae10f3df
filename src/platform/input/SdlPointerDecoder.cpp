/*
 * Translates SDL events into device pointers, with positions as screen fractions from the
 * bottom-left. A touch gets a number on finger down, which its moves and its lift look up in
 * touchFingers_; mouseDown_ plays the same part for the left button. Losing focus or minimising
 * clears both, and later events of the forgotten fingers are ignored until a new down.
 */
#include "platform/input/SdlPointerDecoder.h"

#include <SDL.h>

namespace engine {

int SdlPointerDecoder::FreeTouchNumber() const {
  // Starts at 1 because 0 is the mouse. With 1 and 2 down, lifting 1 makes the next finger 1
  // again.
  for (int id = 1;; ++id) {
    bool taken = false;
    for (auto& [sdl, ours] : touchFingers_) taken = taken || ours == id;
    if (!taken) return id;
  }
}

void SdlPointerDecoder::Decode(const SDL_Event& e, SDL_Window* window, std::vector<DevicePointer>* out) {
  using Kind = DevicePointer::Kind;
  // SDL touch coordinates are already fractions but count y from the top, so 0.25 becomes 0.75.
  auto touchAt = [](float x, float y) { return Vec2{x, 1.0f - y}; };
  auto mouseAt = [window](int x, int y) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // In an 800 by 600 window, pixel (200, 150) becomes (0.25, 0.75). Without a window, or with a
    // zero size, the fraction is 0 rather than a division by zero.
    return Vec2{w > 0 ? static_cast<float>(x) / w : 0.0f, h > 0 ? 1.0f - static_cast<float>(y) / h : 0.0f};
  };
  switch (e.type) {
    case SDL_FINGERDOWN: {
      const int id = FreeTouchNumber();
      touchFingers_[static_cast<long long>(e.tfinger.fingerId)] = id;
      out->push_back({Kind::Down, id, touchAt(e.tfinger.x, e.tfinger.y)});
      break;
    }
    case SDL_FINGERMOTION:
      if (auto it = touchFingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != touchFingers_.end())
        out->push_back({Kind::Move, it->second, touchAt(e.tfinger.x, e.tfinger.y)});
      break;
    case SDL_FINGERUP:
      if (auto it = touchFingers_.find(static_cast<long long>(e.tfinger.fingerId)); it != touchFingers_.end()) {
        out->push_back({Kind::Up, it->second, touchAt(e.tfinger.x, e.tfinger.y)});
        touchFingers_.erase(it);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        out->push_back({mouseDown_ ? Kind::Down : Kind::Up, 0, mouseAt(e.button.x, e.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      // Moves count only during a drag; a hovering mouse is no finger.
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
        out->push_back({Kind::Move, 0, mouseAt(e.motion.x, e.motion.y)});
      break;
    case SDL_WINDOWEVENT:
      // A finger cannot be lifted while the game is away: release everything so nothing stays held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        touchFingers_.clear();
        mouseDown_ = false;
        out->push_back({Kind::LiftAll, 0, {0, 0}});
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
