// The settings panel: each row stored at once, heard at once, and read back at the next start; a
// bad stored value costs only its own setting.
#include <algorithm>

#include "MenuTestSupport.h"
#include "game/menu/UI_AjustesMenu.h"
#include "game/menu/SwitchHandler.h"
#include "game/player/UI_AjustesControles.h"
#include "platform/audio/AudioMixer.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

using menutest::Menu;

namespace {

// The level now set on whichever mixer exposes the parameter. 999 stays as the result when the
// lookup fails, so the caller's comparison fails too. The checks are EXPECT because ASSERT cannot
// be used in a function that returns a value.
float Db(const char* parametro) {
  engine::AudioMixer* m = engine::AudioMixer::FindByParameter(parametro);
  EXPECT_NE(m, nullptr) << parametro;
  float db = 999;
  if (m) {
    EXPECT_TRUE(m->GetFloat(parametro, db)) << parametro;
  }
  return db;
}

// The components are looked up at each call, since Arrancar destroys the engine and a pointer kept
// across it would dangle.
class Ajustes : public Menu {
 protected:
  UI_AjustesMenu* Sonido() { return Componente<UI_AjustesMenu>("AjustesMenu"); }
  UI_AjustesControles* Controles() { return Componente<UI_AjustesControles>("AjustesMenu"); }
  std::string Texto(const std::string& path) { return Componente<engine::Text>(path)->text; }
};

}  // namespace

TEST_F(Ajustes, EveryRowIsAppliedAtOnceAndSurvivesARestart) {
  Arrancar();
  EXPECT_FLOAT_EQ(Db("Menu_Musica_Volumen"), 0);
  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Ajustes")), nullptr);
  ASSERT_TRUE(Find("Canvas/PanelAjustes")->activeSelf());
  // The panel was hidden until the tap above, so its controls are laid out before they are tapped
  // by position.
  ui().UpdateLayout();
  const std::string fila = "Canvas/PanelAjustes/Marco/";
  // Taps on the panel's own controls: two steps down for the music, one for the effects.
  for (const char* boton : {"Musica/Menos", "Musica/Menos", "Efectos/Menos", "Subtitulos/Alternar", "SensX/Mas",
                            "SensY/Menos", "Zurdo/Alternar"})
    ASSERT_NE(ui().Tap(Find(fila + boton)), nullptr) << boton;
  // Two steps down from the full level of 10 leave 8, shown as 80 %.
  EXPECT_EQ(Sonido()->nivelMusica, 8);
  EXPECT_FLOAT_EQ(Db("Menu_Musica_Volumen"), UI_AjustesMenu::Decibeles(8));
  EXPECT_FLOAT_EQ(Db("Menu_Efectos_Volumen"), UI_AjustesMenu::Decibeles(9));
  EXPECT_EQ(Texto(fila + "Musica/Valor"), "80 %");
  EXPECT_FALSE(Sonido()->subtitulos);
  EXPECT_TRUE(Controles()->zurdo);
  // Copied by value, because the component they come from is gone after the restart below.
  const float sensX = Controles()->sensibilidadX, sensY = Controles()->sensibilidadY;
  EXPECT_GT(sensX, UI_AjustesControles::sensibilidadPredeterminada);
  EXPECT_LT(sensY, UI_AjustesControles::sensibilidadPredeterminada);
  // The language is a row of the same panel.
  ASSERT_NE(ui().Tap(Find(fila + "Idioma/Interruptor")), nullptr);
  ASSERT_NE(ui().Tap(Find(fila + "Cerrar")), nullptr);
  EXPECT_FALSE(Find("Canvas/PanelAjustes")->activeSelf());

  // The old engine is destroyed and the settings file read again, so what follows can only come
  // from what was stored.
  Arrancar();
  EXPECT_EQ(Sonido()->nivelMusica, 8);
  EXPECT_EQ(Sonido()->nivelEfectos, 9);
  EXPECT_FALSE(Sonido()->subtitulos);
  EXPECT_FALSE(UI_AjustesMenu::SubtitulosActivados());
  EXPECT_FLOAT_EQ(Db("Menu_Musica_Volumen"), UI_AjustesMenu::Decibeles(8));
  EXPECT_FLOAT_EQ(Db("Menu_Efectos_Volumen"), UI_AjustesMenu::Decibeles(9));
  EXPECT_FLOAT_EQ(Controles()->sensibilidadX, sensX);
  EXPECT_FLOAT_EQ(Controles()->sensibilidadY, sensY);
  EXPECT_TRUE(Controles()->zurdo);
  EXPECT_EQ(engine::Settings::GetString("prefsLanguage"), "en");
  EXPECT_EQ(Texto(fila + "Subtitulos/Alternar/Texto"), "Off");  // in the stored language

  // The comic scene plays at the stored volumes too.
  ASSERT_TRUE(engine().scenes().LoadScene("EscenaComic"));
  engine().StepFrames(2);
  EXPECT_FLOAT_EQ(Db("Comic_Musica_Volumen"), UI_AjustesMenu::Decibeles(8));
  EXPECT_FLOAT_EQ(Db("Comic_Efectos_Volumen"), UI_AjustesMenu::Decibeles(9));
}

TEST_F(Ajustes, ABadStoredValueFallsBackAloneWithAnErrorLine) {
  // Written before Arrancar, which rereads the file. Good and bad values are mixed on purpose:
  // "fuerte", "-3" and "quizas" must be refused, while the other four must still take effect.
  test::WriteBytes(dir_ / "settings.json", R"({"volumenMusica": "fuerte", "volumenEfectos": "-8",
    "subtitulos": "false", "controlesSensibilidadX": "-3", "controlesSensibilidadY": "0.5",
    "controlesZurdo": "quizas", "prefsLanguage": "en"})");
  // The capture has to exist before the start, when the stored values are read and the errors
  // logged.
  test::LogCapture log;
  Arrancar();
  EXPECT_TRUE(log.HasError("settings.json", "volumenMusica", "fuerte"));
  EXPECT_TRUE(log.HasError("settings.json", "controlesSensibilidadX", "-3"));
  EXPECT_TRUE(log.HasError("settings.json", "controlesZurdo", "quizas"));
  EXPECT_EQ(Sonido()->nivelMusica, UI_AjustesMenu::nivelMaximo);
  // The stored volume is in decibels and the row's level is derived from it. The mixer must
  // receive the stored -8 itself, not the decibels of the nearest level.
  EXPECT_EQ(Sonido()->nivelEfectos, UI_AjustesMenu::Nivel(-8));
  EXPECT_FLOAT_EQ(Db("Menu_Efectos_Volumen"), -8);
  EXPECT_FALSE(Sonido()->subtitulos);
  EXPECT_FLOAT_EQ(Controles()->sensibilidadX, UI_AjustesControles::sensibilidadPredeterminada);
  EXPECT_FLOAT_EQ(Controles()->sensibilidadY, 0.5f);
  EXPECT_FALSE(Controles()->zurdo);
  EXPECT_EQ(engine().scenes().FindObjectOfType<SwitchHandler>()->language, "en");
}

TEST_F(Ajustes, ABadStoredSubtitlesValueIsReportedOnceNotAtEveryLine) {
  test::WriteBytes(dir_ / "settings.json", R"({"subtitulos": "tal vez"})");
  test::LogCapture log;
  Arrancar();
  // An unreadable value counts as subtitles on. Each call stands for one spoken line asking for
  // the setting.
  for (int linea = 0; linea < 3; ++linea) EXPECT_TRUE(UI_AjustesMenu::SubtitulosActivados());
  // Only lines naming both the key and the bad value count, over the start and the three calls
  // together, so other errors cannot disturb the total.
  const auto informes = std::count_if(log.errors.begin(), log.errors.end(), [](const std::string& l) {
    return l.find("subtitulos") != std::string::npos && l.find("tal vez") != std::string::npos;
  });
  EXPECT_EQ(informes, 1);
}
