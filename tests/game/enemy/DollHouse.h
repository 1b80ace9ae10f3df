// The game scene with its doll, loaded headless at a chosen difficulty, with a script runner for
// the player's commands.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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

class DollHouse : public ::testing::Test {
 protected:
  using D = ES_EstadoJuego::Dificultad;
  using Estados = EN_Enemigo::Estados;

  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-doll");
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
  }
  void TearDown() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// A fresh engine with the game scene at `d`; the player hidden unless `visible`.
  void Load(D d, bool visible = false, uint64_t seed = 11) {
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
    engine_->Step(1.0f / 60);
    doll_ = engine_->scenes().FindObjectOfType<EN_Enemigo>();
    ASSERT_NE(doll_, nullptr);
    if (!visible) doll_->jugador->Escondido = true;
  }
  void Run(float seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Line(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_->RunLine(line, &error)) << line << ": " << error;
  }
  engine::Vec3 DollAt() const { return doll_->transform().position(); }

  engine::Engine& engine() { return *engine_; }
  EN_Enemigo* doll_ = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};
