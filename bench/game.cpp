// The game scene's cost: a headless frame with the game's components, physics and navigation
// running, the same frame while the knocked-down doll falls, at Extremo with the doll chasing
// the player it sees, and at Extremo with both cats, both bats and the doll on the move; loading
// the scene with its navigation bake in the cache; rendered 1280x720 frames from five fixed
// places (the start room, the kitchen, the basement, the cinema, the grounds) with
// frames per second and draw calls, with occlusion culling on (second argument 1) and off (0);
// and the process's peak memory after each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ES_EstadoJuego.h"
#include "game/creatures/Follower.h"
#include "game/creatures/GT_Gato.h"
#include "game/creatures/Murcielago.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/player/JG_Jugador.h"
#include "platform/animation/Animator.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/UiModule.h"

using namespace engine;

namespace {

/// The process's peak resident memory in megabytes (VmHWM), or -1 where it cannot be read.
double PeakMegabytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  double kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb < 0 ? -1 : kb / 1024.0;
}

/// Seconds of processor time the whole process has used so far, every thread counted (the
/// software rasteriser draws on threads of its own).
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

/// Seconds of processor time the calling thread has used so far: the main thread's share of a
/// frame (the game, the GL driver's vertex work and binning), which no rasteriser thread can
/// take over, so it bounds the frame's wall time on an idle machine.
double ThreadCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

/// A data folder of the benchmark's own, so the navigation cache is this run's.
void UseScratchData() {
  static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vigilia-bench-game";
  DataDirectory::SetPath(dir.string());
}

std::unique_ptr<Engine> MakeEngine(bool windowed, std::string* error) {
  Log::SetMinimumLevel(LogLevel::Error);
  UseScratchData();
  Engine::Options o;
  o.headless = !windowed;
  auto engine = std::make_unique<Engine>(o);
  if (windowed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options wo;
    wo.width = 1280;
    wo.height = 720;
    wo.hidden = true;
    if (!engine->GetModule<Window>().Open(wo) || !engine->GetModule<Renderer>().active()) {
      *error = "no GL window";
      return nullptr;
    }
  }
  // As the game's main loop has them: every service before the first scene.
  engine->GetModule<PhysicsWorld>();
  engine->GetModule<NavigationWorld>();
  engine->GetModule<UiModule>();
  return engine;
}

bool LoadGame(Engine& engine, std::string* error) {
  if (!engine.scenes().LoadScene("EscenaJuego", error)) return false;
  // The player's opening (black screen, waking camera) is over after three seconds.
  engine.StepFrames(4 * 60);
  return true;
}

/// The game scene at a difficulty, past the player's opening.
bool LoadGameAt(Engine& engine, ES_EstadoJuego::Dificultad d, std::string* error) {
  if (!engine.scenes().LoadScene("EscenaJuego", error)) return false;
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego::estadoJuego->AsignarDificultad(d);
  engine.StepFrames(4 * 60);
  return true;
}

void BM_GameSceneHeadlessFrame(benchmark::State& state) {
  std::string error;
  auto engine = MakeEngine(false, &error);
  if (!engine || !LoadGame(*engine, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) engine->Step(1.0f / 60.0f);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_GameSceneHeadlessFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The doll knocked down: the frames of its first 1.5 s on the floor, while the six bones fall
// and settle under their joints. After each fall (outside the timing) it stands up again and is
// knocked down anew, in turn by a blow at the head from the front and at the torso from the side.
// `awake` is the share of timed frames in which any bone was still simulated awake.
void BM_GameSceneHeadlessFrameDollFalling(benchmark::State& state) {
  std::string error;
  auto engine = MakeEngine(false, &error);
  if (!engine || !LoadGame(*engine, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  EN_Enemigo* doll = engine->scenes().FindObjectOfType<EN_Enemigo>();
  EN_Ragdoll* ragdoll = doll ? doll->GetComponent<EN_Ragdoll>() : nullptr;
  if (!ragdoll || ragdoll->huesos.size() < 2 || !ragdoll->huesos[0] || !ragdoll->huesos[1]) {
    state.SkipWithError("no knock-down on the doll of the game scene");
    return;
  }
  constexpr int kFallFrames = 90;
  int frame = kFallFrames, falls = 0;
  long frames = 0, awake = 0;
  for (auto _ : state) {
    if (frame == kFallFrames) {
      state.PauseTiming();
      if (ragdoll->_activado) {
        ragdoll->Desactivar_Ragdoll();
        engine->StepFrames(static_cast<int>((EN_Ragdoll::tiempoDesvanecer + EN_Ragdoll::tiempoLevantarse) * 60) + 10);
      }
      Rigidbody& bone = *ragdoll->huesos[falls % 2 == 0 ? 1 : 0];
      const Vec3 blow = doll->transform().rotation() * (falls % 2 == 0 ? Vec3(0, 0, -9) : Vec3(12, 2, 0));
      ragdoll->Golpear(bone, bone.transform().position(), blow);
      ++falls;
      frame = 0;
      state.ResumeTiming();
    }
    engine->Step(1.0f / 60.0f);
    ++frame;
    ++frames;
    for (const auto& b : ragdoll->huesos)
      if (!b->IsSleeping() && !b->isKinematic) {
        ++awake;
        break;
      }
  }
  state.counters["awake"] = static_cast<double>(awake) / std::max(1L, frames);
  state.counters["falls"] = falls;
}
BENCHMARK(BM_GameSceneHeadlessFrameDollFalling)->Iterations(540)->Unit(benchmark::kMicrosecond);

// The doll at its fastest, running after the player it sees across the dining room: each time it
// comes within two metres the player is put at the other end (outside the timing), and its
// catch range is zero so the chase never ends in a catch. `chasing` is the share of frames in
// which it was running at the player it saw.
void BM_GameSceneHeadlessFrameDollChasing(benchmark::State& state) {
  std::string error;
  auto engine = MakeEngine(false, &error);
  if (!engine || !LoadGameAt(*engine, ES_EstadoJuego::Dificultad::Extremo, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  EN_Enemigo* doll = engine->scenes().FindObjectOfType<EN_Enemigo>();
  JG_Jugador* player = doll ? doll->jugador.Get() : nullptr;
  if (!player) {
    state.SkipWithError("no doll or no player in the game scene");
    return;
  }
  doll->distanciaMinimaAtacar = 0;
  const Vec3 ends[] = {{18.6f, 0.0f, 1.4f}, {24.6f, 0.0f, 7.8f}};
  int end = 0;
  player->transform().SetPosition({21.5f, 0.0f, 4.6f});
  engine->StepFrames(30);
  long frames = 0, chasing = 0;
  for (auto _ : state) {
    engine->Step(1.0f / 60.0f);
    ++frames;
    chasing += doll->PersiguiendoAlJugador();
    const Vec3 d = doll->transform().position() - player->transform().position();
    if (d.x * d.x + d.z * d.z < 4.0f) {
      state.PauseTiming();
      player->transform().SetPosition(ends[end]);
      end = 1 - end;
      state.ResumeTiming();
    }
  }
  state.counters["chasing"] = static_cast<double>(chasing) / std::max(1L, frames);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_GameSceneHeadlessFrameDollChasing)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The night at Extremo with everything that moves in it: both cats on their rounds, the bat of the
// grounds flying its circuit, the wandering bat awake and the doll patrolling, the player hidden
// in a corner so that nothing ends the night. `catsWalking` and `batsFlying` are the shares of
// frames in which they were on the move.
void BM_GameSceneHeadlessFrameCreatures(benchmark::State& state) {
  std::string error;
  auto engine = MakeEngine(false, &error);
  if (!engine || !LoadGameAt(*engine, ES_EstadoJuego::Dificultad::Extremo, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  EN_Enemigo* doll = engine->scenes().FindObjectOfType<EN_Enemigo>();
  JG_Jugador* player = doll ? doll->jugador.Get() : nullptr;
  std::vector<GT_Gato*> cats = engine->scenes().FindObjectsOfType<GT_Gato>();
  Follower* follower = engine->scenes().FindObjectOfType<Follower>();
  Murcielago* wanderer = engine->scenes().FindObjectOfType<Murcielago>();
  if (!player || cats.size() != 2 || !follower || !wanderer) {
    state.SkipWithError("the game scene lacks its doll, player, two cats or two bats at Extremo");
    return;
  }
  player->Escondido = true;
  follower->detenerMurci = false;
  follower->SetEnabled(true);
  wanderer->murciDespierto = true;
  if (Animator* a = wanderer->animator.Get()) a->SetEnabled(true);
  engine->StepFrames(60);
  long frames = 0, walking = 0, flying = 0;
  std::vector<Vec3> before;
  for (auto _ : state) {
    before.clear();
    for (GT_Gato* c : cats) before.push_back(c->transform().position());
    before.push_back(follower->transform().position());
    before.push_back(wanderer->transform().position());
    engine->Step(1.0f / 60.0f);
    ++frames;
    walking += glm::distance(cats[0]->transform().position(), before[0]) > 1e-4f &&
               glm::distance(cats[1]->transform().position(), before[1]) > 1e-4f;
    flying += glm::distance(follower->transform().position(), before[2]) > 1e-4f &&
              glm::distance(wanderer->transform().position(), before[3]) > 1e-4f;
  }
  state.counters["catsWalking"] = static_cast<double>(walking) / std::max(1L, frames);
  state.counters["batsFlying"] = static_cast<double>(flying) / std::max(1L, frames);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_GameSceneHeadlessFrameCreatures)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Loading the scene again and again: the navigation bake comes from the cache written by the
// first load (outside the timing), as in every game after the first.
void BM_GameSceneLoadWithCachedBake(benchmark::State& state) {
  std::string error;
  auto engine = MakeEngine(false, &error);
  if (!engine || !engine->scenes().LoadScene("EscenaJuego", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine->StepFrames(2);
  for (auto _ : state) {
    if (!engine->scenes().LoadScene("EscenaJuego", &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine->StepFrames(1);  // activation: objects wake, the bake is read back
  }
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_GameSceneLoadWithCachedBake)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Viewpoint {
  const char* name;
  Vec3 feet;
  float yaw, pitch;
};
const Viewpoint kViewpoints[] = {
    {"SalaPrincipal", {15.0f, 0.0f, 10.5f}, 0.0f, -5.0f},
    {"Cocina", {18.2f, 0.0f, 10.5f}, 60.0f, -5.0f},
    {"Sotano", {8.0f, -3.2f, 2.0f}, 30.0f, -5.0f},
    {"Cine", {6.8f, 0.0f, 15.5f}, 200.0f, -5.0f},
    {"Jardin", {20.0f, 0.0f, 35.0f}, 200.0f, 0.0f},
};

void BM_GameSceneRenderedFrame(benchmark::State& state) {
  const Viewpoint& v = kViewpoints[state.range(0)];
  const bool culling = state.range(1) != 0;
  state.SetLabel(std::string(v.name) + (culling ? "" : " (no occlusion culling)"));
  std::string error;
  auto engine = MakeEngine(true, &error);
  if (!engine || !LoadGame(*engine, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto players = engine->scenes().FindObjectsOfType<FirstPersonController>();
  if (players.empty()) {
    state.SkipWithError("no player in the game scene");
    return;
  }
  FirstPersonController* player = players.front();
  player->transform().SetPosition(v.feet);
  player->transform().SetRotation(math::FromEulerDegrees(Vec3(0, v.yaw, 0)));
  if (auto* look = player->GetComponent<FirstPersonLook>()) look->SetPitch(v.pitch);
  Renderer& renderer = engine->GetModule<Renderer>();
  renderer.SetOcclusionCulling(culling);
  for (int i = 0; i < 10; ++i) engine->Step(1.0f / 60.0f);  // uploads and shader builds at the new place
  Gpu::Device()->Finish();
  long draws = 0, triangles = 0, tests = 0, occluded = 0, frames = 0;
  const double cpuBefore = ProcessCpuSeconds();
  const double mainBefore = ThreadCpuSeconds();
  for (auto _ : state) {
    engine->Step(1.0f / 60.0f);
    Gpu::Device()->Finish();  // the software GL works behind the calls: wait so the frame is really done
    draws += renderer.lastFrameStats().drawCalls;
    triangles += renderer.lastFrameStats().triangles;
    tests += renderer.lastFrameStats().occlusionTests;
    occluded += renderer.lastFrameStats().occluded;
    ++frames;
  }
  // On a shared machine the frame's wall time follows the load; the processor time all threads
  // spent on a frame is the work it took, and moves far less.
  const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
  const double mainSeconds = ThreadCpuSeconds() - mainBefore;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["cpuMs/frame"] = 1000.0 * cpuSeconds / static_cast<double>(std::max(1L, frames));
  state.counters["mainMs/frame"] = 1000.0 * mainSeconds / static_cast<double>(std::max(1L, frames));
  state.counters["drawCalls/frame"] = static_cast<double>(draws) / std::max(1L, frames);
  state.counters["triangles/frame"] = static_cast<double>(triangles) / std::max(1L, frames);
  // The boxes drawn to test hidden things (counted in the draw calls too), and the things left out.
  state.counters["tests/frame"] = static_cast<double>(tests) / std::max(1L, frames);
  state.counters["occluded/frame"] = static_cast<double>(occluded) / std::max(1L, frames);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_GameSceneRenderedFrame)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
