// Background loading from assets/scenes/ with its progress value.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistration.h"
#include "support/ScratchPaths.h"

using namespace engine;

namespace {

struct TempAssets {
  std::filesystem::path dir;
  TempAssets() {
    dir = test::UniqueTestPath("vigilia-assets");
    std::filesystem::create_directories(dir / "scenes");
    Write("scenes/Uno.json", R"({"objects": [{"name": "One", "components": [{"type": "Recorder", "label": "one"}]}]})");
    Write("scenes/Dos.json", R"({"objects": [{"name": "Two"}]})");
    Write("scenes/Rota.json", R"({"objects": [{"name": "Broken", "components": [{"type": "Recorder", "labl": 1}]}]})");
    previous = Resources::Root();
    Resources::SetRoot(dir);
  }
  ~TempAssets() {
    Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  /// A scene of `count` objects, each with a component: megabytes to read, parse and build.
  void WriteLarge(const std::string& rel, int count) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i)
      text += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + R"(", "position": [1, 2, 3],
        "components": [{"type": "Recorder", "label": "object number )" + std::to_string(i) + R"("}]})";
    Write(rel, text + "]}");
  }
  std::filesystem::path previous;
};

}  // namespace

TEST(SceneLoad, AsyncLoadReplacesTheSceneAndReportsProgress) {
  TempAssets assets;
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadScene("Uno"));
  auto op = engine.scenes().LoadSceneAsync("Dos");
  EXPECT_FALSE(op->isDone());
  EXPECT_GE(op->progress(), 0.0f);
  EXPECT_LT(op->progress(), 0.9f);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Uno");  // the old scene runs meanwhile
  engine.Step(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Dos");
  EXPECT_NE(GameObject::Find("Two"), nullptr);
  EXPECT_EQ(GameObject::Find("One"), nullptr);
}

TEST(SceneLoad, FaultyFileLeavesTheRunningScene) {
  TempAssets assets;
  Engine engine;
  Log::SetEcho(false);
  ASSERT_TRUE(engine.scenes().LoadScene("Uno"));
  auto op = engine.scenes().LoadSceneAsync("Rota");
  engine.Step(0.016f);
  Log::SetEcho(true);
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("scenes/Rota.json"), std::string::npos);
  EXPECT_NE(op->error().find("Recorder.labl"), std::string::npos);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Uno");
  EXPECT_NE(GameObject::Find("One"), nullptr);
  std::string error;
  Log::SetEcho(false);
  EXPECT_FALSE(engine.scenes().LoadScene("Missing", &error));
  Log::SetEcho(true);
  EXPECT_NE(error.find("Missing"), std::string::npos);
}

TEST(SceneLoad, ALaterLoadEndsTheOneUnderWay) {
  TempAssets assets;
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadScene("Uno"));
  auto first = engine.scenes().LoadSceneAsync("Rota");
  auto second = engine.scenes().LoadSceneAsync("Dos");
  engine.Step(0.016f);
  engine.Step(0.016f);
  // Whoever waits on the first load is told it will not happen, rather than waiting forever.
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(first->failed());
  EXPECT_NE(first->error().find("Rota"), std::string::npos);
  EXPECT_NE(first->error().find("Dos"), std::string::npos);
  EXPECT_TRUE(second->isDone());
  EXPECT_FALSE(second->failed());
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Dos");
}

namespace {

/// Follows a load the way a loading screen does: a sequence that wakes every frame and keeps
/// what the load reports, until the scene it lives in goes.
class LoadWatcher : public Component {
  VG_COMPONENT(LoadWatcher, Component)
 public:
  static void Reflect(TypeBuilder<LoadWatcher>&) {}
  Sequence Watch(std::shared_ptr<SceneLoadOperation> op, std::vector<float>* seen) {
    for (;;) {
      co_await NextFrame();
      seen->push_back(op->progress());
    }
  }
};
VG_REGISTER_COMPONENT(LoadWatcher);

std::vector<float> WatchLoad(Engine& engine, const std::string& scene, int* framesAfterFull) {
  auto* watcher = GameObject::Find("One")->AddComponent<LoadWatcher>();
  auto op = engine.scenes().LoadSceneAsync(scene);
  std::vector<float> seen;
  watcher->StartSequence(watcher->Watch(op, &seen));
  // A window's frames come at the pace of the display: a little sleep stands for that.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!op->isDone() && std::chrono::steady_clock::now() < giveUp) {
    engine.Step(0.016f);
    if (!engine.headless()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed()) << op->error();
  *framesAfterFull = 0;
  for (float p : seen) *framesAfterFull += p >= 0.9f;
  return seen;
}

}  // namespace

TEST(SceneLoad, HeadlessTheWaitingSideSeesTheLoadFullBeforeTheSwitch) {
  TempAssets assets;
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadScene("Uno"));
  int full = 0;
  std::vector<float> seen = WatchLoad(engine, "Dos", &full);
  // One frame: the load is read, parsed and built at its start, seen at 0.9 during it, and
  // the scene switches at its end.
  EXPECT_EQ(seen, std::vector<float>{0.9f});
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Dos");
}

TEST(SceneLoad, InAWindowProgressFollowsTheReadTheParseAndTheBuild) {
  TempAssets assets;
  assets.WriteLarge("scenes/Grande.json", 30000);
  Engine::Options windowed;
  windowed.headless = false;
  Engine engine(windowed);
  ASSERT_TRUE(engine.scenes().LoadScene("Uno"));
  int full = 0;
  std::vector<float> seen = WatchLoad(engine, "Grande", &full);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Megabytes take many frames to read and parse, and the objects are built a slice a frame.
  auto between = [&](float low, float high) {
    return std::count_if(seen.begin(), seen.end(), [&](float p) { return p > low && p < high; });
  };
  EXPECT_GT(between(0.0f, 0.8f), 0);
  EXPECT_GT(between(0.8f, 0.9f), 0);
  // The full bar is shown for one whole frame, and the scene switches at the start of the next.
  EXPECT_EQ(full, 1);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Grande");
  EXPECT_NE(GameObject::Find("O29999"), nullptr);
}
