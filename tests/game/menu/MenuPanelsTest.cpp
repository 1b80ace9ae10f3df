// The menu's panels: the start panel's fades, the `tienda` panel and its tabs, the settings
// panel, and only one panel open at a time.
#include "MenuTestSupport.h"
#include "game/menu/UI_Boton_Ajustes.h"
#include "game/menu/UI_Boton_Dentro_Tienda.h"
#include "game/menu/UI_Boton_Empezar.h"
#include "game/menu/UI_Boton_Tienda.h"
#include "game/menu/UI_Menu_Paneles.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

using menutest::Menu;

TEST_F(Menu, StartPanelFadesTurnRoundFromTheOpacitiesReached) {
  Arrancar();
  auto* empezar = Componente<UI_Boton_Empezar>("Canvas/Inicio/Empezar");
  engine::CanvasGroup* inicio = empezar->canvasGroupInicio.Get();
  engine::CanvasGroup* panel = empezar->canvasGroupEmpezar.Get();
  ASSERT_TRUE(inicio && panel);
  EXPECT_FLOAT_EQ(inicio->alpha, 1);
  EXPECT_FLOAT_EQ(panel->alpha, 0);

  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Empezar")), nullptr);
  EXPECT_FALSE(inicio->blocksRaycasts);
  EXPECT_TRUE(panel->blocksRaycasts);
  EXPECT_TRUE(Find("Canvas/Empezar/Volver")->activeSelf());
  Segundos(0.4f);  // halfway through the 0.8 s opening
  const float inicioMitad = inicio->alpha, panelMitad = panel->alpha;
  EXPECT_NEAR(panelMitad, 0.5f, 0.05f);
  EXPECT_NEAR(inicioMitad, 0.5f, 0.05f);

  empezar->CerrarPanelEmpezar();
  EXPECT_TRUE(inicio->blocksRaycasts);
  EXPECT_FALSE(panel->blocksRaycasts);
  engine().StepFrames(1);
  // The closing blend starts from where the opening left off, not from a full panel.
  EXPECT_NEAR(panel->alpha, panelMitad, 0.05f);
  Segundos(0.25f);  // half of the 0.5 s closing
  EXPECT_NEAR(panel->alpha, panelMitad / 2, 0.05f);
  EXPECT_NEAR(inicio->alpha, inicioMitad + (1 - inicioMitad) / 2, 0.05f);
  Segundos(0.4f);
  EXPECT_FLOAT_EQ(inicio->alpha, 1);
  EXPECT_FLOAT_EQ(panel->alpha, 0);

  // From the card viewer: no back arrow, and it ends fully open.
  empezar->AbrirPanelEmpezar(false);
  EXPECT_FALSE(Find("Canvas/Empezar/Volver")->activeSelf());
  Segundos(0.9f);
  EXPECT_FLOAT_EQ(inicio->alpha, 0);
  EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(Menu, TiendaHidesTheSceneLowersTheAmbienceAndItsTabsSelectTheirSections) {
  Arrancar();
  auto* tienda = Componente<UI_Boton_Tienda>("Canvas/Inicio/Tienda");
  engine::CanvasGroup* grupo = tienda->tienda.Get();
  engine::Camera* camara = tienda->camaraDesactivar.Get();
  ASSERT_TRUE(grupo && camara);
  engine::AudioMixer* mixer = engine::AudioMixer::FindByParameter("MenuAmbiente_Volumen");
  ASSERT_NE(mixer, nullptr);
  float db = 0;
  EXPECT_FALSE(grupo->blocksRaycasts);
  // The skins tab is selected when the scene starts.
  EXPECT_TRUE(Find("Canvas/Tienda/Secciones/Skins")->activeSelf());
  EXPECT_FALSE(Find("Canvas/Tienda/Secciones/Logros")->activeSelf());

  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Tienda")), nullptr);
  tienda->AbrirTienda();  // a second tap while it opens changes nothing
  ASSERT_TRUE(mixer->GetFloat("MenuAmbiente_Volumen", db));
  EXPECT_FLOAT_EQ(db, -20);
  Segundos(0.2f);
  EXPECT_GT(grupo->alpha, 0.2f);
  EXPECT_LT(grupo->alpha, 0.8f);
  EXPECT_EQ(camara->cullingMask, -1);
  Segundos(0.35f);
  EXPECT_FLOAT_EQ(grupo->alpha, 1);
  EXPECT_EQ(camara->cullingMask, 0);
  EXPECT_TRUE(grupo->blocksRaycasts);

  ASSERT_NE(ui().Tap(Find("Canvas/Tienda/Pestanas/Logros")), nullptr);
  EXPECT_TRUE(Find("Canvas/Tienda/Secciones/Logros")->activeSelf());
  EXPECT_FALSE(Find("Canvas/Tienda/Secciones/Skins")->activeSelf());
  auto* logros = Componente<UI_Boton_Dentro_Tienda>("Canvas/Tienda/Pestanas/Logros");
  for (auto& g : logros->coloresBotonEstaSeccion) EXPECT_FLOAT_EQ(g->color.r, 1);
  for (auto& g : logros->coloresBotonOtraSeccion) EXPECT_FLOAT_EQ(g->color.r, logros->colorDeseleccionado.r);

  ASSERT_NE(ui().Tap(Find("Canvas/Tienda/Cerrar")), nullptr);
  EXPECT_FLOAT_EQ(grupo->alpha, 0);
  EXPECT_FALSE(grupo->blocksRaycasts);
  EXPECT_FALSE(tienda->_activada);
  // Mask 1 draws layer 0, where the whole menu scene stands.
  EXPECT_EQ(camara->cullingMask, 1);
  ASSERT_TRUE(mixer->GetFloat("MenuAmbiente_Volumen", db));
  EXPECT_FLOAT_EQ(db, -10);
}

TEST_F(Menu, TwoPanelButtonsInOneFrameLeaveOnePanelOpen) {
  Arrancar();
  auto* empezar = Componente<UI_Boton_Empezar>("Canvas/Inicio/Empezar");
  auto* tienda = Componente<UI_Boton_Tienda>("Canvas/Inicio/Tienda");
  auto* ajustes = Componente<UI_Boton_Ajustes>("Canvas/Inicio/Ajustes");
  // Two fingers lifted in the same frame over two buttons of the main panel.
  const engine::Vec2 a = ui().ScreenRectOf(Find("Canvas/Inicio/Empezar"))->center();
  const engine::Vec2 b = ui().ScreenRectOf(Find("Canvas/Inicio/Ajustes"))->center();
  ui().FingerDown(1, a);
  ui().FingerDown(2, b);
  ui().FingerUp(1, a);
  ui().FingerUp(2, b);
  Segundos(1);
  const int abiertos = empezar->Abierto() + tienda->_activada + Find("Canvas/PanelAjustes")->activeSelf();
  EXPECT_EQ(abiertos, 1);
  EXPECT_NE(UI_Menu_Paneles::Abierto(), engine::ObjectId{});

  // Opening another panel from code closes the one open.
  tienda->AbrirTienda();
  ajustes->Abrir_Ajustes();
  Segundos(1);
  EXPECT_FALSE(tienda->_activada);
  EXPECT_FALSE(empezar->Abierto());
  EXPECT_TRUE(Find("Canvas/PanelAjustes")->activeSelf());
  ajustes->Cerrar_Ajustes();
  EXPECT_FALSE(Find("Canvas/PanelAjustes")->activeSelf());
  EXPECT_EQ(UI_Menu_Paneles::Abierto(), engine::ObjectId{});
}
