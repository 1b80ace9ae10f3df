// The game scene loaded headless with a chosen seed, difficulty and language, a script runner
// for the player's commands, and the few looks at items, doors and the sound pool the tests share.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/presentation/ST_Audio.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

class ItemsHouse : public ::testing::Test {
 protected:
  using D = ES_EstadoJuego::Dificultad;

  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-items");
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
  }
  void TearDown() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// A fresh engine with the game scene; the doll never sees the player, and the player's opening
  /// is over when this returns.
  /// `antes` runs once the scene's objects exist, before any of them has started.
  void Load(uint64_t seed = 5, D d = D::Normal, const std::string& idioma = "es",
            const std::function<void()>& antes = {}) {
    runner_.reset();
    engine_.reset();
    engine::Settings::SetString("prefsLanguage", idioma);
    engine::Random::Seed(seed);
    engine_ = std::make_unique<engine::Engine>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    ES_EstadoJuego::AsegurarEstadoJuego();
    ES_EstadoJuego::estadoJuego->AsignarDificultad(d);
    runner_ = std::make_unique<engine::ScriptRunner>(
        engine::ScriptRunner::Context{*engine_, [this](float dt) { engine_->Step(dt); }, {}});
    if (antes) antes();
    engine_->Step(1.0f / 60);
    doll_ = engine_->scenes().FindObjectOfType<EN_Enemigo>();
    ASSERT_NE(doll_, nullptr);
    doll_->jugador->Escondido = true;
    Run(3.5f);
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
  /// Walks up to the item (unless `acercarse` is false), looks at it and takes it with the hand
  /// button.
  void Take(const std::string& path, bool acercarse = true) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr);
    if (acercarse) {
      Line("teleport " + path);
      // Standing on an item lying in the open, the player steps back from it to look at it.
      const engine::Vec3 p = o->transform().position(), j = doll_->jugador->transform().position();
      if (std::hypot(p.x - j.x, p.z - j.z) < 0.5f)
        Line("teleport " + std::to_string(p.x + 1.0f) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
    Line("look-at " + path);
    Line("frames 2");
    Line("action Recoger");
    Line("frames 2");
    ASSERT_NE(Held(), nullptr) << "nothing taken at " << path;
    ASSERT_EQ(Held()->gameObject(), o) << "the hand holds " << Held()->gameObject()->Path();
  }
  IT_Interactivo* Held() const {
    IT_Cartera* c = IT_Cartera::cartera.Get();
    return c ? c->ElementoEnCartera.Get() : nullptr;
  }
  /// How many players of the positional pool were given a clip of `lista` (a player keeps its
  /// last clip after it ends).
  static int PlayedFrom(const std::vector<engine::AudioClipPtr>& lista, engine::Vec3* donde = nullptr) {
    int n = 0;
    for (auto& ref : ST_Audio::audio->audioSources)
      if (engine::AudioSource* s = ref.Get(); s && s->clip)
        for (auto& c : lista)
          if (c == s->clip) {
            ++n;
            if (donde) *donde = s->transform().position();
          }
    return n;
  }

  engine::Engine& engine() { return *engine_; }
  EN_Enemigo* doll_ = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};
