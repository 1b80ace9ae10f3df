/*
 * Holds the input state that components poll: held keys, the presses and releases of the current
 * frame, the touches and the first-person controls. Key changes go through SetKey, either directly
 * or from the queue that BeginFrame empties, and BeginFrame runs as an engine frame-start hook.
 * The state sits in function-local statics, so it exists at first use, even during static
 * initialisation.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {
std::vector<Touch>& TouchList() {
  static std::vector<Touch> t;
  return t;
}
}  // namespace

std::unordered_set<std::string>& Input::held() {
  static std::unordered_set<std::string> s;
  return s;
}
std::unordered_set<std::string>& Input::pressed() {
  static std::unordered_set<std::string> s;
  return s;
}
std::unordered_set<std::string>& Input::released() {
  static std::unordered_set<std::string> s;
  return s;
}

bool Input::GetKey(const std::string& key) { return held().contains(key); }
bool Input::GetKeyDown(const std::string& key) { return pressed().contains(key); }
bool Input::GetKeyUp(const std::string& key) { return released().contains(key); }
const std::vector<Touch>& Input::touches() { return TouchList(); }

FirstPersonInput& Input::firstPerson() {
  static FirstPersonInput f;
  return f;
}

namespace {
std::vector<std::pair<std::string, bool>>& Queued() {
  static std::vector<std::pair<std::string, bool>> q;
  return q;
}
}  // namespace

void Input::BeginFrame() {
  pressed().clear();
  released().clear();
  for (auto& [key, down] : Queued()) SetKey(key, down);
  Queued().clear();
}

void Input::QueueKey(const std::string& key, bool down) { Queued().emplace_back(key, down); }

// Records changes only. Down, down, up for "p" within one frame leaves it in both pressed and
// released, once each, and no longer held.
void Input::SetKey(const std::string& key, bool down) {
  if (down) {
    // A repeated down for a held key inserts nothing, so key repeat makes no new press.
    if (held().insert(key).second) pressed().insert(key);
  } else if (held().erase(key)) {
    released().insert(key);
  }
}

void Input::SetTouches(std::vector<Touch> touches) { TouchList() = std::move(touches); }

}  // namespace engine

namespace {
// Pressed and released keys last one frame.
const bool registered = [] {
  engine::Engine::AddFrameStartHook(&engine::Input::BeginFrame);
  return true;
}();
}  // namespace
