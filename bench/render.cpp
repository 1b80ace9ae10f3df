// Frames of the demonstration scene at 1280x720 on this machine's GL (llvmpipe here), with
// the draw calls and triangles of each frame: the whole picture (room and interface), the room
// alone, and an empty frame (clear and present only), the floor every frame pays. Then a house
// made up here, of the size and make of the game's (two floors of rooms with walls, furniture
// and lamps, grounds with a fence and trees, some twenty materials), seen from three places,
// with the still meshes merged and, for comparison, without. The demonstration frame and the
// game's house run with occlusion culling on and, for comparison, off.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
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
  Gpu::Device()->Finish();
  long draws = 0, triangles = 0, frames = 0;
  for (auto _ : state) {
    w.engine->Step(1.0f / 60.0f);
    // Software GL works on threads behind the calls: wait so the frame is really done.
    Gpu::Device()->Finish();
    draws += w.renderer->lastFrameStats().drawCalls;
    triangles += w.renderer->lastFrameStats().triangles;
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["drawCalls/frame"] = static_cast<double>(draws) / std::max(1L, frames);
  state.counters["triangles/frame"] = static_cast<double>(triangles) / std::max(1L, frames);
}

// Opens the window and loads a scene by name, or from JSON text when `json` is given; false
// (the benchmark skipped with the reason) when either fails.
bool OpenScene(benchmark::State& state, WindowedEngine& w, bool withInterface, bool merged, const std::string& name,
               const std::string* json = nullptr) {
  Log::SetMinimumLevel(LogLevel::Error);
  if (!w.Open(withInterface)) {
    state.SkipWithError("no GL window");
    return false;
  }
  w.renderer->SetStaticBatching(merged);
  std::string error;
  const bool loaded = json ? w.engine->scenes().LoadSceneFromJson(name, *json, &error)
                           : w.engine->scenes().LoadScene(name, &error);
  if (!loaded) state.SkipWithError(error.c_str());
  return loaded;
}

void DemoScene(benchmark::State& state, bool withInterface, bool occlusion = true) {
  WindowedEngine w;
  if (!OpenScene(state, w, withInterface, true, "EscenaDemostracion")) return;
  w.renderer->SetOcclusionCulling(occlusion);
  Run(state, w);
}

void BM_DemoSceneFrame(benchmark::State& state) { DemoScene(state, true, state.range(0) != 0); }
BENCHMARK(BM_DemoSceneFrame)->ArgName("occlusion")->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// ---------------------------------------------------------------- a house-like scene

Json Vec(float x, float y, float z) { return Json::array({x, y, z}); }

Json Textured(const std::string& texture, float u, float v, float r = 1, float g = 1, float b = 1) {
  return {{"shader", "Standard"}, {"color", Vec(r, g, b)}, {"texture", "generated/" + texture}, {"tiling", {u, v}}};
}
Json Plain(float r, float g, float b) { return {{"shader", "Standard"}, {"color", Vec(r, g, b)}}; }

// Every piece and lamp of the house stands still, as the scene tools mark the game's.
Json Piece(const std::string& name, const std::string& mesh, Json position, Json scale, Json material) {
  return {{"name", name},
          {"static", true},
          {"position", std::move(position)},
          {"scale", std::move(scale)},
          {"components", Json::array({{{"type", "MeshFilter"}, {"mesh", mesh}},
                                      {{"type", "MeshRenderer"}, {"material", std::move(material)}}})}};
}

// Rooms of 5 x 5 x 3 m, kColumns x kRows on each of two floors, each with its walls (a door gap
// in two of them), floor, ceiling, a lamp and sixteen pieces of furniture; around them the
// grounds, a fence of posts and a few trees.
constexpr int kColumns = 6, kRows = 4, kFloors = 2;
constexpr float kRoom = 5.0f, kHeight = 3.0f;

std::string HouseScene() {
  const char* papers[] = {"papel_pared", "papel_pared_2", "yeso", "ladrillo"};
  const char* floors[] = {"suelo_madera", "moqueta", "azulejos_cocina"};
  Json wood[] = {Plain(0.45f, 0.3f, 0.18f), Plain(0.35f, 0.22f, 0.12f), Textured("veta_madera", 1, 1, 0.8f, 0.7f, 0.6f)};
  Json cloth = Plain(0.5f, 0.15f, 0.15f), metal = Textured("metal", 1, 1), white = Plain(0.85f, 0.85f, 0.8f);
  Json objects = Json::array();
  objects.push_back({{"name", "Luna"},
                     {"static", true},
                     {"rotation", Vec(50, 30, 0)},
                     {"components", Json::array({{{"type", "Light"}, {"lightType", "Directional"}, {"intensity", 0.3}}})}});
  int n = 0;
  auto name = [&n](const char* what) { return std::string(what) + std::to_string(n++); };
  for (int f = 0; f < kFloors; ++f)
    for (int cx = 0; cx < kColumns; ++cx)
      for (int cz = 0; cz < kRows; ++cz) {
        const float x = cx * kRoom, y = f * kHeight, z = cz * kRoom;
        const int look = (cx + cz + f) % 4;
        Json paper = Textured(papers[look], 2.5f, 1.5f), half = Textured(papers[look], 1.25f, 1.5f);
        Json room = {{"name", name("Habitacion")}, {"position", Vec(x, y, z)}, {"children", Json::array()}};
        Json& c = room["children"];
        c.push_back(Piece(name("Suelo"), "box", Vec(0, 0, 0), Vec(kRoom, 0.1f, kRoom), Textured(floors[(cx + cz) % 3], 2.5f, 2.5f)));
        c.push_back(Piece(name("Techo"), "box", Vec(0, kHeight, 0), Vec(kRoom, 0.1f, kRoom), Textured("yeso", 2.5f, 2.5f)));
        // Two whole walls and two with a door gap between halves.
        c.push_back(Piece(name("Pared"), "box", Vec(-kRoom / 2, kHeight / 2, 0), Vec(0.1f, kHeight, kRoom), paper));
        c.push_back(Piece(name("Pared"), "box", Vec(0, kHeight / 2, -kRoom / 2), Vec(kRoom, kHeight, 0.1f), paper));
        for (float side : {-1.0f, 1.0f}) {
          c.push_back(Piece(name("Pared"), "box", Vec(kRoom / 2, kHeight / 2, side * 1.5f), Vec(0.1f, kHeight, 2.0f), half));
          c.push_back(Piece(name("Pared"), "box", Vec(side * 1.5f, kHeight / 2, kRoom / 2), Vec(2.0f, kHeight, 0.1f), half));
        }
        // A table and four chairs, a bed, a wardrobe, a shelf, a lamp on a stand.
        const Json& w = wood[(cx + f) % 3];
        c.push_back(Piece(name("Mesa"), "box", Vec(0.8f, 0.75f, 0.6f), Vec(1.4f, 0.06f, 0.9f), w));
        for (float lx : {-0.6f, 0.6f})
          for (float lz : {-0.35f, 0.35f}) c.push_back(Piece(name("Pata"), "box", Vec(0.8f + lx, 0.37f, 0.6f + lz), Vec(0.06f, 0.74f, 0.06f), w));
        for (float sx : {-0.9f, 0.9f}) {
          c.push_back(Piece(name("Silla"), "box", Vec(0.8f + sx, 0.45f, 0.6f), Vec(0.45f, 0.05f, 0.45f), w));
          c.push_back(Piece(name("Respaldo"), "box", Vec(0.8f + sx * 1.2f, 0.75f, 0.6f), Vec(0.05f, 0.6f, 0.45f), w));
        }
        c.push_back(Piece(name("Cama"), "box", Vec(-1.4f, 0.3f, -1.2f), Vec(1.0f, 0.5f, 2.0f), cloth));
        c.push_back(Piece(name("Armario"), "box", Vec(-2.1f, 1.0f, 1.4f), Vec(0.6f, 2.0f, 1.2f), w));
        c.push_back(Piece(name("Estante"), "box", Vec(1.8f, 1.2f, -2.2f), Vec(1.2f, 0.04f, 0.3f), w));
        c.push_back(Piece(name("Pie"), "cylinder", Vec(2.0f, 0.5f, 2.0f), Vec(0.1f, 0.5f, 0.1f), metal));
        c.push_back(Piece(name("Pantalla"), "sphere", Vec(2.0f, 1.1f, 2.0f), Vec(0.4f, 0.4f, 0.4f), white));
        c.push_back(Piece(name("Jarron"), "cylinder", Vec(0.8f, 0.9f, 0.6f), Vec(0.15f, 0.12f, 0.15f), white));
        c.push_back({{"name", name("Bombilla")},
                     {"static", true},
                     {"position", Vec(0, kHeight - 0.4f, 0)},
                     {"components", Json::array({{{"type", "Light"}, {"intensity", 1.0}, {"range", 6}}})}});
        objects.push_back(std::move(room));
      }
  // The grounds: a lawn, a fence of posts around it and trees.
  const float w = kColumns * kRoom, d = kRows * kRoom;
  objects.push_back(Piece(name("Cesped"), "box", Vec(w / 2 - 2.5f, -0.1f, d / 2 - 2.5f), Vec(w + 30, 0.1f, d + 30), Textured("cesped", 20, 15)));
  for (float t = -14; t <= w + 10; t += 2.0f)
    for (float side : {-14.0f, d + 10})
      objects.push_back(Piece(name("Poste"), "box", Vec(t, 0.6f, side), Vec(0.12f, 1.2f, 0.12f), wood[1]));
  for (int k = 0; k < 16; ++k) {
    const float tx = -10.0f + (k % 8) * 6.0f, tz = k < 8 ? -9.0f : d + 6.0f;
    objects.push_back(Piece(name("Tronco"), "cylinder", Vec(tx, 1.5f, tz), Vec(0.4f, 1.5f, 0.4f), wood[0]));
    objects.push_back(Piece(name("Copa"), "sphere", Vec(tx, 3.8f, tz), Vec(2.5f, 2.5f, 2.5f), Plain(0.1f, 0.25f, 0.1f)));
  }
  Json camera = {{"name", "Camara"},
                 {"components", Json::array({{{"type", "Camera"}, {"farClip", 200}, {"backgroundColor", Vec(0.02f, 0.02f, 0.05f)}}})}};
  objects.push_back(camera);
  Json scene = {{"settings", {{"render", {{"ambientColor", Vec(0.1f, 0.1f, 0.12f)}, {"fog", true}, {"fogStart", 8}, {"fogEnd", 40}}}}},
                {"objects", std::move(objects)}};
  return scene.dump();
}

// The three places: in a corner room looking across the ground floor, on the upper floor down
// its length, and outside on the lawn looking at the house.
struct View {
  Vec3 position;
  Vec3 euler;
};
const View kViews[] = {{{0.5f, 1.6f, 0.5f}, {5, 45, 0}}, {{0.0f, 4.6f, 7.5f}, {0, 90, 0}}, {{12.0f, 1.6f, -12.0f}, {-5, 0, 0}}};

void BM_HouseLikeFrame(benchmark::State& state) {
  WindowedEngine w;
  const std::string house = HouseScene();
  if (!OpenScene(state, w, false, state.range(1) != 0, "CasaDePrueba", &house)) return;
  const View& view = kViews[state.range(0)];
  GameObject* camera = GameObject::Find("Camara");
  camera->transform().SetLocalPosition(view.position);
  camera->transform().SetLocalEulerAngles(view.euler);
  Run(state, w);
}
BENCHMARK(BM_HouseLikeFrame)
    ->ArgNames({"view", "merged"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's own house from the player's start, merged and not, with occlusion culling and without.
void BM_GameSceneFrame(benchmark::State& state) {
  WindowedEngine w;
  if (!OpenScene(state, w, false, state.range(0) != 0, "EscenaJuego")) return;
  w.renderer->SetOcclusionCulling(state.range(1) != 0);
  Run(state, w);
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgNames({"merged", "occlusion"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
