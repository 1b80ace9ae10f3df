// Frames of the demonstration scene at 1280x720 on this machine's GL (llvmpipe here), with
// the draw calls and triangles of each frame: the whole picture (room and interface), the room
// alone, and an empty frame (clear and present only), the floor every frame pays.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/UiModule.h"

using namespace engine;

namespace {

struct WindowedEngine {
  std::unique_ptr<Engine> engine;
  Renderer* renderer = nullptr;

  bool Open(bool withInterface) {
    // The benchmark runs without a display unless one is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Options o;
    o.headless = false;
    engine = std::make_unique<Engine>(o);
    Window::Options wo;
    wo.width = 1280;
    wo.height = 720;
    wo.hidden = true;
    if (!engine->GetModule<Window>().Open(wo)) return false;
    renderer = &engine->GetModule<Renderer>();
    if (withInterface) engine->GetModule<UiModule>();  // as the game's main loop has it
    return renderer->active();
  }
};

void Run(benchmark::State& state, WindowedEngine& w) {
  for (int i = 0; i < 10; ++i) w.engine->Step(1.0f / 60.0f);  // uploads and shader builds
  glFinish();
  long draws = 0, triangles = 0, frames = 0;
  for (auto _ : state) {
    w.engine->Step(1.0f / 60.0f);
    // Software GL works on threads behind the calls: wait so the frame is really done.
    glFinish();
    draws += w.renderer->lastFrameStats().drawCalls;
    triangles += w.renderer->lastFrameStats().triangles;
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["drawCalls/frame"] = static_cast<double>(draws) / std::max(1L, frames);
  state.counters["triangles/frame"] = static_cast<double>(triangles) / std::max(1L, frames);
}

void DemoScene(benchmark::State& state, bool withInterface) {
  Log::SetMinimumLevel(LogLevel::Error);
  WindowedEngine w;
  if (!w.Open(withInterface)) {
    state.SkipWithError("no GL window");
    return;
  }
  std::string error;
  if (!w.engine->scenes().LoadScene("EscenaDemostracion", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Run(state, w);
}

void BM_DemoSceneFrame(benchmark::State& state) { DemoScene(state, true); }
BENCHMARK(BM_DemoSceneFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemoRoomOnlyFrame(benchmark::State& state) { DemoScene(state, false); }
BENCHMARK(BM_DemoRoomOnlyFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  WindowedEngine w;
  if (!w.Open(false)) {
    state.SkipWithError("no GL window");
    return;
  }
  w.engine->scenes().CreateEmptyScene("Vacia");
  GameObject::Create("Camara")->AddComponent<Camera>();
  Run(state, w);
}
BENCHMARK(BM_EmptyFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
