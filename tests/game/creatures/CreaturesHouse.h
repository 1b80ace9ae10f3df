// The game scene with its cats, bats and doll, loaded headless at a chosen difficulty; a test may
// change the scene before it starts, and has the script runner for the player's commands.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/core/ES_EstadoJuego.h"
#include "game/creatures/GT_Gato.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/player/JG_Jugador.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

class CreaturesHouse : public ::testing::Test {
 protected:
  using D = ES_EstadoJuego::Dificultad;
  using Estados = EN_Enemigo::Estados;

  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-creatures");
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
  }
  void TearDown() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// A fresh engine with the game scene at `d`; `before` runs on the loaded scene before its
  /// first frame. The player is in plain view unless `hidden`.
  void Load(D d, std::function<void()> before = {}, bool hidden = false, uint64_t seed = 5) {
    runner_.reset();
    engine_.reset();
    engine::Random::Seed(seed);
    engine_ = std::make_unique<engine::Engine>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    ES_EstadoJuego::AsegurarEstadoJuego();
    ASSERT_TRUE(ES_EstadoJuego::estadoJuego.Get());
    ES_EstadoJuego::estadoJuego->AsignarDificultad(d);
    // The achievements' activator comes from the menu in a real night.
    if (!ES_Logros_Activador::logrosActivador.Get())
      engine::GameObject::Create("Logros")->AddComponent<ES_Logros_Activador>();
    runner_ = std::make_unique<engine::ScriptRunner>(
        engine::ScriptRunner::Context{*engine_, [this](float dt) { engine_->Step(dt); }, {}});
    if (before) before();
    engine_->Step(1.0f / 60);
    doll_ = engine_->scenes().FindObjectOfType<EN_Enemigo>();
    ASSERT_NE(doll_, nullptr);
    jugador_ = doll_->jugador.Get();
    ASSERT_NE(jugador_, nullptr);
    jugador_->Escondido = hidden;
  }
  void Run(float seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Line(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_->RunLine(line, &error)) << line << ": " << error;
  }
  static std::string At(const engine::Vec3& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
  }
  /// The cat of that name, active or not.
  GT_Gato* GatoLlamado(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find("Criaturas/Gatos/" + name);
    return o ? o->GetComponent<GT_Gato>() : nullptr;
  }

  engine::Engine& engine() { return *engine_; }
  EN_Enemigo* doll_ = nullptr;
  JG_Jugador* jugador_ = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};
