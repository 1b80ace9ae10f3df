// The player's test room (written by tools/house/jugador.py): loaded headless, stepped, and
// looked at through the game's own objects.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/ui/UiModule.h"
#include "support/ScratchPaths.h"

// Gives each test its own engine over an emptied scratch data directory and a 1280 by 720 screen,
// and removes both afterwards. A test calls LoadRoom first, since SetUp loads no scene, then
// advances time with Run and inspects objects through Find.
class PlayerRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-player");
    std::filesystem::remove_all(dir_);
    // The path is set and the settings reread before the engine is built, so it starts from the
    // empty directory.
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
    engine_ = std::make_unique<engine::Engine>();
    ui().SetScreenSize({1280, 720});
  }
  void TearDown() override {
    // The engine goes first, while its data directory still exists.
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// Loads the room and runs the opening until the buttons are up.
  void LoadRoom(float seconds = 3.0f) {
    std::ifstream in(std::string(VIGILIA_SOURCE_DIR) + "/tests/game/player/SalaJugador.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("SalaJugador", text.str(), &error)) << error;
    Run(seconds);
  }
  // Rounds to whole frames at 60 a second: 0.35 s becomes 21.5, cut to 21.
  void Run(float seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  engine::UiModule& ui() { return engine_->GetModule<engine::UiModule>(); }
  engine::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};
