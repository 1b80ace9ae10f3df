// Scene files: parse, build, activate and two frames of what was built, with every service of
// a headless run in place.
#include "fuzz/FuzzSupport.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiModule.h"

namespace {

engine::Engine& HeadlessEngine() {
  static engine::Engine* e = [] {
    auto* made = new engine::Engine();
    made->GetModule<engine::PhysicsWorld>();
    made->GetModule<engine::NavigationWorld>();
    made->GetModule<engine::AudioModule>();
    made->GetModule<engine::UiModule>();
    return made;
  }();
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  engine::Engine& e = HeadlessEngine();
  std::string error;
  if (e.scenes().LoadSceneFromJson("EscenaPrueba", std::string(fuzz::Bytes(data, size)), &error)) {
    e.Step(1.0f / 60.0f);
    e.Step(1.0f / 60.0f);
  }
  return 0;
}
