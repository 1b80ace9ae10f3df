// The player's input as the components read it: keys, fingers, and the first-person controls.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// One finger on the screen (the mouse counts as finger 0 on a desktop).
struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // pixels, origin bottom-left
  Vec2 deltaPosition{0, 0};  // since the last frame
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

/// Movement and look input of the first-person controller, fed by the touch stick and look pad
/// or by the keyboard and mouse. Values are consumed by the controller every frame.
struct FirstPersonInput {
  Vec2 move{0, 0};       // stick, each axis -1..1 (x right, y forward)
  Vec2 look{0, 0};       // degrees to turn this frame (x yaw, y pitch)
  bool crouchToggle = false;
  /// Set by the controller to send the touch stick back to rest; the stick clears it.
  bool resetStick = false;
};

/// Process-wide input state, refreshed once per frame by the window (or by scripts and tests).
class Input {
 public:
  /// Keys by lower-case name as SDL names them ("p", "space", "left shift", "escape").
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static FirstPersonInput& firstPerson();

  // Fed by the window or a script.
  static void BeginFrame();
  static void SetKey(const std::string& key, bool down);
  /// A key change made between frames (a script, a test): it lands at the start of the next
  /// frame, after the last frame's presses and releases are cleared, so that frame sees it.
  static void QueueKey(const std::string& key, bool down);
  static void SetTouches(std::vector<Touch> touches);

 private:
  static std::unordered_set<std::string>& held();
  static std::unordered_set<std::string>& pressed();
  static std::unordered_set<std::string>& released();
};

}  // namespace engine
