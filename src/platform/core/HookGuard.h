// The one place where the engine calls a component's hooks: an exception that escapes a hook
// is logged with the object's path and the hook's name, and the engine goes on with the next
// component, so one faulty component never ends the frame for the others.
#pragma once

#include <exception>

namespace engine {

class Component;

class HookGuard {
 public:
  /// Runs `call` (a call of `component`'s hook named `hook`) and contains what escapes it.
  template <class F>
  static void Call(Component& component, const char* hook, F&& call) noexcept {
    try {
      call();
    } catch (const std::exception& e) {
      Report(component, hook, e.what());
    } catch (...) {
      Report(component, hook, "an exception of unknown type");
    }
  }

  /// The error line: "Component Door on 'Casa/Puerta' threw from Update: reason".
  static void Report(Component& component, const char* hook, const char* what) noexcept;
};

}  // namespace engine
