// Cost of one frame of a large scene, and of loading such a scene from JSON.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

using namespace engine;

namespace {

/// A per-frame behaviour that does a little real work.
class Spinner : public Component {
  VG_COMPONENT(Spinner, Component)
 public:
  // The name given here is the key MakeScene writes in the JSON, so the two must change together;
  // angle is not listed and starts at 0.
  static void Reflect(TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }
  float speed = 1;
  float angle = 0;
  void Update() override { angle += speed * Time::deltaTime(); }
  // Never finishes: it turns the spin around about every 15 frames at 60 Hz and waits in between,
  // so a started sequence stays in the count for the whole run.
  Sequence Blink() {
    for (;;) {
      co_await WaitSeconds(0.25f);
      speed = -speed;
    }
  }
};
VG_REGISTER_COMPONENT(Spinner);

// Lays the objects out in rows of 100. Object 437 stands at x = 37, z = 4, turned 77 degrees about
// y, with speed 1 + 437 % 5 = 3.
std::string MakeScene(int objects) {
  Json doc = Json::object();
  Json arr = Json::array();
  for (int i = 0; i < objects; ++i) {
    arr.push_back({{"id", "o" + std::to_string(i)},
                   {"name", "Object" + std::to_string(i)},
                   {"position", {i % 100, 0, i / 100}},
                   {"rotation", {0, i % 360, 0}},
                   {"components", Json::array({{{"type", "Spinner"}, {"speed", 1 + i % 5}}})}});
  }
  doc["objects"] = arr;
  return doc.dump();
}

void BM_FrameWith10kObjectsAnd1kSequences(benchmark::State& state) {
  Engine engine;
  engine.scenes().LoadSceneFromJson("Bench", MakeScene(10000));
  auto spinners = engine.scenes().FindObjectsOfType<Spinner>();
  // Every tenth spinner gets a sequence. The highest index is 9990, so this relies on all 10000
  // objects having loaded with their Spinner.
  for (int i = 0; i < 1000; ++i) spinners[i * 10]->StartSequence(spinners[i * 10]->Blink());
  // One step outside the timing, so that first-frame work is not counted in the steady frames.
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.counters["components"] = static_cast<double>(engine.liveComponentCount());
  state.counters["sequences"] = static_cast<double>(engine.sequences().Count());
}
BENCHMARK(BM_FrameWith10kObjectsAnd1kSequences)->Unit(benchmark::kMicrosecond);

void BM_Load10kObjectsFromJson(benchmark::State& state) {
  // The text is built once, so only reading it is timed, not writing it.
  std::string text = MakeScene(10000);
  Engine engine;
  for (auto _ : state) {
    // Unloading the previous copy is not part of a load.
    state.PauseTiming();
    engine.scenes().CreateEmptyScene("Empty");
    state.ResumeTiming();
    bool ok = engine.scenes().LoadSceneFromJson("Bench", text);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Load10kObjectsFromJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
