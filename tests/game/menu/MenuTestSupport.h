// A headless engine at the menu (or the comic) of the shipped scenes, with a data directory of
// the running case's own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/ui/UiModule.h"
#include "support/ScratchPaths.h"

namespace menutest {

/// Counts scene activations, to see how many loads really happened.
class Activaciones : public engine::EngineModule {
 public:
  std::vector<std::string> escenas;
  void OnSceneActivated(engine::Scene& s) override { escenas.push_back(s.name()); }
  int Veces(const std::string& nombre) const { return static_cast<int>(std::count(escenas.begin(), escenas.end(), nombre)); }
};

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-menu");
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
    engine::Log::SetEcho(false);
  }
  void TearDown() override {
    engine_.reset();
    engine::Log::SetEcho(true);
    std::filesystem::remove_all(dir_);
  }
  /// A fresh engine at `escena`, as at a new start of the game (the settings file read again).
  void Arrancar(const std::string& escena = "EscenaMenu") {
    engine_.reset();
    engine::Settings::Reload();
    engine_ = std::make_unique<engine::Engine>();
    activaciones_ = &engine_->SetModule(std::make_unique<Activaciones>());
    ASSERT_TRUE(engine_->scenes().LoadScene(escena));
    engine_->StepFrames(2);
  }
  engine::Engine& engine() { return *engine_; }
  engine::UiModule& ui() { return engine_->GetModule<engine::UiModule>(); }
  static engine::GameObject* Find(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* Componente(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Segundos(float s) { engine_->StepFrames(static_cast<int>(s * 60 + 0.5f)); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  Activaciones* activaciones_ = nullptr;
};

}  // namespace menutest
