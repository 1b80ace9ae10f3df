// The player's share of a frame of the game scene, headless: whole frames with the player's game
// components (gaze, buttons and their lighting rules, dispatcher, arm, stick and pad, settings)
// against the same frames with those components switched off; and the floating stick dragged
// past its rim, which lays the interface out again on every move.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Boton.h"
#include "GameSceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UiModule.h"

using namespace engine;

namespace {

void BM_GameFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameScene(engine, state, 200)) return;
  const bool conJugador = state.range(0) != 0;
  if (!conJugador) {
    std::vector<Component*> apagar;
    for (auto* c : engine.scenes().FindObjectsOfType<UI_Boton>()) apagar.push_back(c);
    apagar.push_back(engine.scenes().FindObjectOfType<JG_Vision>());
    apagar.push_back(engine.scenes().FindObjectOfType<JG_Brazo>());
    apagar.push_back(engine.scenes().FindObjectOfType<JG_Jugador>());
    for (const char* clase : {"ES_Controles", "UI_Agacharse", "UI_Joystick", "UI_PanelMirar"})
      if (Component* c = engine.scenes().FindObjectOfType(*TypeRegistry::Find(clase))) apagar.push_back(c);
    for (Component* c : apagar)
      if (c) c->SetEnabled(false);
  }
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_GameFrame)->Arg(1)->Arg(0)->ArgName("player")->Unit(benchmark::kMicrosecond);

void BM_FloatingStickDrag(benchmark::State& state) {
  Engine engine;
  if (!LoadGameScene(engine, state, 200)) return;
  UiModule& ui = engine.GetModule<UiModule>();
  ui.FingerDown(1, {300, 250});
  float x = 300;
  for (auto _ : state) {
    // Always further right than the ring reaches: the ring is dragged along each time.
    x = x > 560 ? 300 : x + 40;
    ui.FingerMove(1, {x, 250});
  }
  ui.FingerUp(1);
}
BENCHMARK(BM_FloatingStickDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
