// Scripts: splitting lines, argument counts and numbers, object and field paths, run against
// the demonstration room. Commands that run frames or leave the room (wait, frames, load,
// walk-to...) are left out: they would test the game's patience, not the parser.
#include <set>
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "platform/app/ScriptRunner.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiModule.h"

namespace {

const std::set<std::string> kRunnable = {
    "get", "set", "call", "expect", "expect-scene", "expect-object", "position", "expect-position", "echo",
    "dump", "tap", "press", "release", "drag", "key", "timescale", "raycast", "teleport", "look-at",
    "expect-reachable", "expect-looking", "render-stats", "expect-draw-calls", "action", "crouch"};
// What a line of these leaves behind is undone by loading the room again.
const std::set<std::string> kChanging = {"set", "call", "tap", "press", "release", "drag", "key",
                                         "timescale", "teleport", "look-at", "action", "crouch"};

struct Room {
  engine::Engine engine;
  bool dirty = true;
  Room() {
    engine.GetModule<engine::PhysicsWorld>();
    engine.GetModule<engine::NavigationWorld>();
    engine.GetModule<engine::AudioModule>();
    engine.GetModule<engine::UiModule>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static Room* room = new Room();
  engine::Engine& e = room->engine;
  if (room->dirty) {
    e.GetModule<engine::UiModule>().CancelAllFingers();
    engine::Time::SetTimeScale(1.0f);
    if (!e.scenes().LoadScene("EscenaDemostracion")) std::abort();
    room->dirty = false;
  }
  engine::ScriptRunner runner({e, [&e](float dt) { e.Step(dt); }, {}});
  runner.print = [](const std::string&) {};

  // The runnable lines, each split once here and once again by the runner.
  std::istringstream in{std::string(fuzz::Bytes(data, size))};
  std::string line, kept;
  while (std::getline(in, line)) {
    std::string error;
    std::vector<std::string> words = engine::ScriptRunner::Split(line, &error);
    if (words.empty() || !kRunnable.contains(words[0])) {
      kept += "\n";  // keeps the line numbers of the runner's messages
      continue;
    }
    if (kChanging.contains(words[0])) room->dirty = true;
    runner.RunLine(line, &error);
    kept += line + "\n";
  }
  runner.RunText(kept, "fuzz.txt");
  return 0;
}
