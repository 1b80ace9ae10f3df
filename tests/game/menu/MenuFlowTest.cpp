// The menu of the shipped scenes: choosing a difficulty and playing.
#include "MenuTestSupport.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Boton_Jugar.h"
#include "game/menu/UI_Seleccion_Dificultad.h"

using menutest::Menu;

TEST_F(Menu, PlayAssignsTheChosenDifficultyAndLoadsTheComicOnce) {
  Arrancar("EscenaInicio");
  engine().StepFrames(1);
  ASSERT_EQ(engine().scenes().activeScene()->name(), "EscenaMenu");

  // Choosing twice leaves exactly one button enlarged, shadowed and with its panel shown.
  auto* selector = engine().scenes().FindObjectOfType<UI_Seleccion_Dificultad>();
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

  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Empezar")), nullptr);
  Segundos(1);
  ui().UpdateLayout();
  ASSERT_NE(ui().Tap(Find("Canvas/Empezar/Jugar")), nullptr);
  engine().scenes().FindObjectOfType<UI_Boton_Jugar>(true)->Boton_Jugar();  // a second press
  engine().StepFrames(5);
  EXPECT_EQ(engine().scenes().activeScene()->name(), "EscenaComic");
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->dificultad, ES_EstadoJuego::Dificultad::Dificil);
  EXPECT_EQ(activaciones_->Veces("EscenaComic"), 1);
}
