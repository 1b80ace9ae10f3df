// The interface of the demonstration scene: building its triangles headless (layout, text from
// the cache, fills), laying a label out afresh every time, and whole 1280x720 frames on this
// machine's GL with the interface drawn on top, against the same frames without it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiModule.h"

using namespace engine;

namespace {

void BM_InterfaceMesh(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Engine engine;
  std::string error;
  if (!engine.scenes().LoadScene("EscenaDemostracion", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  UiModule& ui = engine.GetModule<UiModule>();
  Text* label = GameObject::Find("Interfaz/Bienvenida")->GetComponent<Text>();
  const bool relayout = state.range(0) != 0;
  UiMesh mesh;
  int n = 0;
  for (auto _ : state) {
    // A new text every time defeats the label's cache: the cost of a changing label.
    if (relayout) label->text = (n++ & 1) ? "¡Bienvenido! ¿Qué tal? <color=#ffc000>Añoranza</color>, pingüino, acción"
                                          : "¿Qué tal? ¡Bienvenido! <color=#ffc000>Añoranza</color>, acción, pingüino";
    ui.BuildMesh(mesh);
    benchmark::DoNotOptimize(mesh.vertices().data());
  }
  state.counters["triangles"] = static_cast<double>(mesh.triangleCount());
  state.counters["batches"] = static_cast<double>(mesh.batches().size());
}
BENCHMARK(BM_InterfaceMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DemoFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine::Options o;
  o.headless = false;
  Engine engine(o);
  Window::Options wo;
  wo.width = 1280;
  wo.height = 720;
  wo.hidden = true;
  if (!engine.GetModule<Window>().Open(wo) || !engine.GetModule<Renderer>().active()) {
    state.SkipWithError("no GL window");
    return;
  }
  Renderer& renderer = engine.GetModule<Renderer>();
  const bool withInterface = state.range(0) != 0;
  if (withInterface) engine.GetModule<UiModule>();
  std::string error;
  if (!engine.scenes().LoadScene("EscenaDemostracion", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60.0f);
  Gpu::Device()->Finish();
  long frames = 0, draws = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
    Gpu::Device()->Finish();  // software GL finishes behind the calls
    draws += renderer.lastFrameStats().drawCalls;
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["drawCalls/frame"] = static_cast<double>(draws) / std::max(1L, frames);
  if (withInterface)
    state.counters["interfaceDrawCalls"] = engine.GetModule<UiModule>().lastDrawCalls();
}
BENCHMARK(BM_DemoFrame)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
