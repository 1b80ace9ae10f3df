#include "platform/core/HookGuard.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void HookGuard::Report(Component& component, const char* hook, const char* what) noexcept {
  try {
    GameObject* o = component.gameObject();
    Log::Error("Component " + component.Type().Name() + " on '" + (o ? o->Path() : std::string("?")) +
               "' threw from " + hook + ": " + what);
  } catch (...) {
    // Out of memory while wording the line: nothing sensible is left to say.
  }
}

}  // namespace engine
