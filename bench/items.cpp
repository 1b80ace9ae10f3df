// The items' share of a frame of the game scene, headless: whole frames with the doors, drawers and
// pickups against the same frames with them switched off, once with every door and drawer still
// and once with all of them swinging; and the scene texts set in one language.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/IdiomaEscenaJuego.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "GameSceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {

// range(0): 1 with the items' components, 0 without; range(1): 1 with every door and drawer used
// every two seconds, so they are always on the move.
void BM_GameFrameItems(benchmark::State& state) {
  Engine engine;
  if (!LoadGameScene(engine, state, 200)) return;
  const bool con = state.range(0) != 0, moviendo = state.range(1) != 0;
  std::vector<IT_Interactivo*> usar;
  for (auto* p : engine.scenes().FindObjectsOfType<IT_Puerta>()) usar.push_back(p);
  for (auto* c : engine.scenes().FindObjectsOfType<IT_Cajon>()) usar.push_back(c);
  if (!con) {
    for (IT_Interactivo* i : usar) i->SetEnabled(false);
    for (auto* r : engine.scenes().FindObjectsOfType<IT_Recogible>()) r->SetEnabled(false);
  }
  int frame = 0;
  for (auto _ : state) {
    if (con && moviendo && frame++ % 120 == 0)
      for (IT_Interactivo* i : usar) i->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
    engine.Step(1.0f / 60);
  }
  state.counters["doors_and_drawers"] = static_cast<double>(usar.size());
}
BENCHMARK(BM_GameFrameItems)->Args({1, 0})->Args({1, 1})->Args({0, 0})->ArgNames({"items", "moving"})
    ->Unit(benchmark::kMicrosecond);

void BM_SceneTexts(benchmark::State& state) {
  Engine engine;
  if (!LoadGameScene(engine, state, 200)) return;
  auto* textos = engine.scenes().FindObjectOfType<IdiomaEscenaJuego>(true);
  if (!textos) {
    state.SkipWithError("no IdiomaEscenaJuego in the game scene");
    return;
  }
  for (auto _ : state) textos->CambiarIdioma();
  state.counters["rows"] = static_cast<double>(IdiomaEscenaJuego::Tabla().size());
}
BENCHMARK(BM_SceneTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
