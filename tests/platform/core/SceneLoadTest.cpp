// Background loading from assets/scenes/ with its progress value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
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
