// The game scene loaded headless in a data folder of its own, with a script runner for the
// player's commands: the shared set-up of the tests that play in the real house.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

namespace test {

class GameHouse : public ::testing::Test {
 protected:
  using D = ES_EstadoJuego::Dificultad;

  /// `stem` names the case's scratch data folder.
  explicit GameHouse(std::string stem) : stem_(std::move(stem)) {}

  void SetUp() override {
    dir_ = UniqueTestPath(stem_);
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
  }
  void TearDown() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// A fresh engine with the game scene at `d`, stepped once; `doll_` is its doll.
  /// `antes` runs once the scene's objects exist, before any of them has started.
  void LoadHouse(uint64_t seed, D d, const std::function<void()>& antes = {}) {
    runner_.reset();
    engine_.reset();
    engine::Random::Seed(seed);
    engine_ = std::make_unique<engine::Engine>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    ES_EstadoJuego::AsegurarEstadoJuego();
    ASSERT_TRUE(ES_EstadoJuego::estadoJuego.Get());
    ES_EstadoJuego::estadoJuego->AsignarDificultad(d);
    runner_ = std::make_unique<engine::ScriptRunner>(
        engine::ScriptRunner::Context{*engine_, [this](float dt) { engine_->Step(dt); }, {}});
    if (antes) antes();
    engine_->Step(1.0f / 60);
    doll_ = engine_->scenes().FindObjectOfType<EN_Enemigo>();
    ASSERT_NE(doll_, nullptr);
  }

  void Run(float seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Line(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_->RunLine(line, &error)) << line << ": " << error;
  }
  /// Whether a line of the script language succeeds (for the steps that must fail).
  bool Try(const std::string& line) {
    std::string error;
    return runner_->RunLine(line, &error);
  }
  engine::GameObject* Find(const std::string& path) {
    std::string error;
    engine::GameObject* o = runner_->FindObject(path, &error);
    EXPECT_NE(o, nullptr) << error;
    return o;
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  engine::Engine& engine() { return *engine_; }
  EN_Enemigo* doll_ = nullptr;

 private:
  std::string stem_;
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};

}  // namespace test
