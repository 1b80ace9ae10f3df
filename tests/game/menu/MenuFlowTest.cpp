// The menu of the shipped scenes: choosing a difficulty and playing.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Seleccion_Dificultad.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiModule.h"
#include "support/ScratchPaths.h"

namespace {

/// Counts scene activations, to see how many loads really happened.
class Activations : public engine::EngineModule {
 public:
  std::vector<std::string> scenes;
  void OnSceneActivated(engine::Scene& s) override { scenes.push_back(s.name()); }
};

}  // namespace

TEST(Menu, PlayAssignsTheChosenDifficultyAndLoadsTheComicOnce) {
  auto dir = test::UniqueTestPath("vigilia-menu");
  std::filesystem::remove_all(dir);
  engine::DataDirectory::SetPath(dir);
  engine::Log::SetEcho(false);
  engine::Engine engine;
  auto& seen = engine.SetModule(std::make_unique<Activations>());
  ASSERT_TRUE(engine.scenes().LoadScene("EscenaInicio"));
  engine.StepFrames(3);
  ASSERT_EQ(engine.scenes().activeScene()->name(), "EscenaMenu");

  // Choosing twice leaves exactly one button enlarged, shadowed and with its panel shown.
  auto* selector = engine.scenes().FindObjectOfType<UI_Seleccion_Dificultad>();
  ASSERT_NE(selector, nullptr);
  selector->Dificultad_Seleccionada(1);
  selector->Dificultad_Seleccionada(1);
  int enlarged = 0, shadows = 0, panels = 0;
  for (size_t i = 0; i < selector->botones.size(); ++i) {
    enlarged += selector->botones[i]->transform().localScale().x > 1.05f;
    shadows += selector->sombraBotones[i]->enabled();
    panels += selector->dificultades_Informacion[i]->activeSelf();
  }
  EXPECT_EQ(enlarged, 1);
  EXPECT_EQ(shadows, 1);
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(selector->botones[1]->transform().GetSiblingIndex(), 4);  // drawn above the others

  auto& ui = engine.GetModule<engine::UiModule>();
  ui.UpdateLayout();
  ASSERT_NE(ui.Tap(engine::GameObject::Find("Canvas/Jugar")), nullptr);
  engine.scenes().FindObjectOfType<UI_Boton_Jugar>(true)->Boton_Jugar();  // a second press
  engine.StepFrames(5);
  engine::Log::SetEcho(true);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "EscenaComic");
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad, ES_EstadoJuego::Dificultad::Dificil);
  EXPECT_EQ(std::count(seen.scenes.begin(), seen.scenes.end(), "EscenaComic"), 1);
  std::filesystem::remove_all(dir);
}
