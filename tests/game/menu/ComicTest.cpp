// The comic: slides that follow every five seconds or at a tap, the skip button, the exit that
// loads the game once, and the menu's own copy with its music and the back key.
#include "MenuTestSupport.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/menu/UI_Diapositivas.h"
#include "game/menu/UI_Ver_Comic.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ProgressBar.h"
#include "support/RunUntil.h"

using menutest::Menu;

namespace {

class Comic : public Menu {
 protected:
  UI_Diapositivas* Diapositivas() { return engine().scenes().FindObjectOfType<UI_Diapositivas>(true); }
  float Alfa(int i) { return Diapositivas()->diapositivas[i].diapositiva.Get()->color.a; }
  /// A finger on the picture, and the frame that sees it.
  void Tocar() {
    ASSERT_NE(ui().Tap(Find("Comic/Diapositivas")), nullptr);
    engine().StepFrames(1);
  }
  float Db(const char* parametro) {
    float db = 999;
    if (engine::AudioMixer* m = engine::AudioMixer::FindByParameter(parametro)) m->GetFloat(parametro, db);
    return db;
  }
};

}  // namespace

TEST_F(Comic, SlidesFollowEveryFiveSecondsOrAtATapAndTheEndLoadsTheGameOnce) {
  Arrancar("EscenaComic");
  UI_Diapositivas* d = Diapositivas();
  ASSERT_NE(d, nullptr);
  const int n = static_cast<int>(d->diapositivas.size());
  ASSERT_GE(n, 4);
  // The first slide comes at once and takes two seconds to show.
  EXPECT_EQ(d->siguiente(), 1);
  Segundos(2.1f);
  EXPECT_FLOAT_EQ(Alfa(0), 1);
  EXPECT_FLOAT_EQ(Alfa(1), 0);
  // Without a tap the next one follows a little after five seconds.
  Segundos(2.8f);
  EXPECT_EQ(d->siguiente(), 1);
  Segundos(0.2f);
  EXPECT_EQ(d->siguiente(), 2);
  Segundos(1);
  EXPECT_GT(Alfa(1), 0.3f);
  EXPECT_LT(Alfa(0), 0.7f);  // the one before fades out under it
  // A tap brings the next one at once; the rest come by taps too.
  Tocar();
  EXPECT_EQ(d->siguiente(), 3);
  while (d->siguiente() < n) Tocar();
  Segundos(2.1f);
  EXPECT_FLOAT_EQ(Alfa(n - 1), 1);
  EXPECT_FLOAT_EQ(Alfa(n - 2), 0);
  EXPECT_FALSE(d->terminando());
  // One more advance ends it: five seconds without a tap.
  Segundos(3.1f);
  EXPECT_TRUE(d->terminando());
  EXPECT_FALSE(Find("PantallaCarga")->activeSelf());
  Segundos(1.6f);
  EXPECT_TRUE(Find("PantallaCarga")->activeSelf());
  EXPECT_FLOAT_EQ(Db("MusicaComic_Volumen"), -7);
  EXPECT_EQ(engine().scenes().activeScene()->name(), "EscenaComic");
  ASSERT_TRUE(test::RunUntil(engine(), 20, [&] { return engine().scenes().activeScene()->name() == "EscenaJuego"; }));
  engine().StepFrames(10);
  EXPECT_EQ(activaciones_->Veces("EscenaJuego"), 1);
}

TEST_F(Comic, ASlideThatKeepsThePreviousOneComesInOverIt) {
  Arrancar("EscenaComic");
  UI_Diapositivas* d = Diapositivas();
  d->diapositivas[1].disolverAnterior = false;
  Segundos(2.1f);
  Tocar();
  Segundos(2.1f);
  EXPECT_FLOAT_EQ(Alfa(1), 1);
  EXPECT_FLOAT_EQ(Alfa(0), 1);  // still shown under it
  Tocar();
  Segundos(2.1f);
  EXPECT_FLOAT_EQ(Alfa(2), 1);
  EXPECT_FLOAT_EQ(Alfa(1), 0);
  EXPECT_FLOAT_EQ(Alfa(0), 1);  // only the slide just before fades
}

TEST_F(Comic, SkipGoesStraightToTheExitAndASecondSkipChangesNothing) {
  Arrancar("EscenaComic");
  UI_Diapositivas* d = Diapositivas();
  EXPECT_EQ(Componente<engine::Text>("Comic/Omitir/Texto")->text, "Omitir");
  Segundos(1);
  ASSERT_NE(ui().Tap(Find("Comic/Omitir")), nullptr);
  ASSERT_NE(ui().Tap(Find("Comic/Omitir")), nullptr);
  EXPECT_TRUE(d->terminando());
  const int vistas = d->siguiente();
  // 0.5 s, the knock, 1 s, the loading panel, 2.2 s, the load.
  Segundos(1.4f);
  EXPECT_FALSE(Find("PantallaCarga")->activeSelf());
  Segundos(0.2f);
  EXPECT_TRUE(Find("PantallaCarga")->activeSelf());
  Segundos(2.0f);
  EXPECT_EQ(engine().scenes().activeScene()->name(), "EscenaComic");
  EXPECT_EQ(d->siguiente(), vistas);  // no slide came in meanwhile
  EXPECT_FLOAT_EQ(Alfa(0), 0);
  ASSERT_TRUE(test::RunUntil(engine(), 20, [&] { return engine().scenes().activeScene()->name() == "EscenaJuego"; }));
  // The game opens on a second of black.
  engine().StepFrames(1);
  auto* negro = Componente<engine::UiImage>("CanvasDinamico/FondoApertura");
  ASSERT_NE(negro, nullptr);
  EXPECT_TRUE(negro->enabled());
  Segundos(0.8f);
  EXPECT_TRUE(negro->enabled());
  Segundos(0.3f);
  EXPECT_FALSE(negro->enabled());
  EXPECT_EQ(activaciones_->Veces("EscenaJuego"), 1);
  EXPECT_EQ(activaciones_->Veces("EscenaComic"), 1);
}

TEST_F(Comic, TheMenuShowsItsCopyWithMusicAndTheBackKeyClosesIt) {
  engine::Settings::SetString("prefsLanguage", "en");
  Arrancar();
  auto* boton = Componente<UI_Ver_Comic>("Canvas/Inicio/Comic");
  UI_Diapositivas* d = boton->diapositivas.Get();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->detectarToques);
  EXPECT_FALSE(boton->canvasComic.Get()->enabled());
  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Comic")), nullptr);
  EXPECT_TRUE(boton->_comicActivado);
  EXPECT_TRUE(boton->canvasComic.Get()->enabled());
  EXPECT_FALSE(boton->canvasMenu.Get()->enabled());
  EXPECT_TRUE(boton->musicaComic.Get()->isPlaying());
  EXPECT_FLOAT_EQ(Db("MenuAmbiente_Volumen"), -80);
  engine().StepFrames(2);
  EXPECT_EQ(d->siguiente(), 1);
  // Its captions are in the chosen language.
  EXPECT_EQ(d->diapositivas[3].leyenda.Get()->text, d->GetText("sc-comic-unmesdespues"));
  EXPECT_EQ(d->lang, "en");

  engine::Input::QueueKey("escape", true);
  engine().StepFrames(1);
  engine::Input::QueueKey("escape", false);
  engine().StepFrames(1);
  EXPECT_FALSE(boton->_comicActivado);
  EXPECT_FALSE(boton->canvasComic.Get()->enabled());
  EXPECT_TRUE(boton->canvasMenu.Get()->enabled());
  EXPECT_FALSE(boton->musicaComic.Get()->isPlaying());
  EXPECT_FLOAT_EQ(Db("MenuAmbiente_Volumen"), -10);
  EXPECT_FALSE(d->detectarToques);

  // Shown again, it starts from the first slide and its end brings the menu back.
  boton->Activar_Comic();
  engine().StepFrames(2);
  EXPECT_EQ(d->siguiente(), 1);
  EXPECT_FLOAT_EQ(d->diapositivas[1].diapositiva.Get()->color.a, 0);
  Segundos(5.2f * static_cast<float>(d->diapositivas.size()) + 0.5f);
  EXPECT_FALSE(boton->_comicActivado);
  EXPECT_TRUE(boton->canvasMenu.Get()->enabled());
  EXPECT_EQ(engine().scenes().activeScene()->name(), "EscenaMenu");
}
