// The language switch: every text of the menu in the chosen language at once, the choice kept for
// the next start, and a stored language the game does not know read as Spanish.
#include <nlohmann/json.hpp>

#include <map>

#include "MenuTestSupport.h"
#include "game/menu/SwitchHandler.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

using menutest::Menu;

namespace {

/// Key to first line of a shipped text table.
std::map<std::string, std::string> Tabla(const std::string& lang) {
  const auto doc = nlohmann::json::parse(test::ReadBytes(test::AssetsDir() / "text" / ("script." + lang)));
  std::map<std::string, std::string> lineas;
  for (const auto& e : doc["lines"]) lineas[e["key"].get<std::string>()] = e["line"][0].get<std::string>();
  return lineas;
}

class Idioma : public Menu {
 protected:
  SwitchHandler* Switch() { return engine().scenes().FindObjectOfType<SwitchHandler>(); }
  float Perilla() { return Switch()->switchBtn.Get()->transform().localPosition().x; }

  /// Every field the switch translates shows the first line of its key in `lang`.
  void EsperarCampos(const std::string& lang) {
    const auto tabla = Tabla(lang);
    SwitchHandler* s = Switch();
    ASSERT_NE(s, nullptr);
#define VG_COMPROBAR(campo, clave)                                   \
  ASSERT_NE(s->campo.Get(), nullptr) << #campo " is bound to no text"; \
  EXPECT_EQ(s->campo.Get()->text, tabla.at(clave)) << #campo " (" clave ") in " << lang;
    VG_SWITCH_TEXTOS(VG_COMPROBAR)
#undef VG_COMPROBAR
  }

  /// No text anywhere in the loaded scenes (hidden panels and the comic included) still shows a
  /// line of the other language that this one says differently.
  void EsperarNadaEnElOtro(const std::string& lang) {
    const auto esta = Tabla(lang), otra = Tabla(lang == "en" ? "es" : "en");
    std::map<std::string, std::string> claveDe;
    for (const auto& [clave, linea] : otra)
      if (esta.contains(clave) && esta.at(clave) != linea) claveDe[linea] = clave;
    int textos = 0;
    for (engine::Text* t : engine().scenes().FindObjectsOfType<engine::Text>(true)) {
      ++textos;
      auto it = claveDe.find(t->text);
      EXPECT_EQ(it, claveDe.end()) << t->gameObject()->Path() << " still says '" << t->text << "' ("
                                   << (it != claveDe.end() ? it->second : "") << ") in " << lang;
    }
    EXPECT_GT(textos, 60);
  }
};

}  // namespace

TEST_F(Idioma, TheSwitchTurnsEveryMenuTextToEnglishAndTheNextStartKeepsIt) {
  Arrancar();
  EXPECT_EQ(Switch()->language, "es");
  EsperarCampos("es");
  EsperarNadaEnElOtro("es");
  Segundos(0.3f);  // the knob slides to its side as the menu starts
  EXPECT_NEAR(Perilla(), -40, 0.01f);

  ASSERT_NE(ui().Tap(Find("Canvas/Inicio/Ajustes")), nullptr);
  ui().UpdateLayout();
  ASSERT_NE(ui().Tap(Find("Canvas/PanelAjustes/Marco/Idioma/Interruptor")), nullptr);
  EXPECT_EQ(Switch()->switchState, 1);
  EsperarCampos("en");
  EsperarNadaEnElOtro("en");
  EXPECT_EQ(engine::Settings::GetString("prefsLanguage"), "en");
  Segundos(0.3f);
  EXPECT_NEAR(Perilla(), 40, 0.01f);

  // A new start of the game reads the stored choice.
  Arrancar();
  EXPECT_EQ(Switch()->language, "en");
  Segundos(0.3f);
  EXPECT_NEAR(Perilla(), 40, 0.01f);
  EsperarCampos("en");
  EsperarNadaEnElOtro("en");

  // And back: the switch is a toggle, from script calls as from taps.
  Switch()->OnSwitchButtonClicked();
  EXPECT_EQ(Switch()->switchState, -1);
  EsperarCampos("es");
  EXPECT_EQ(engine::Settings::GetString("prefsLanguage"), "es");
}

TEST_F(Idioma, TheKnobIsReadWhereItIsNow) {
  Arrancar();
  Segundos(0.3f);
  SwitchHandler* s = Switch();
  // Two taps before the first move ends: the second reads the knob on its way to +40, still
  // left of the middle, and sends it right again.
  s->OnSwitchButtonClicked();
  engine().StepFrames(3);
  ASSERT_LT(Perilla(), 0);
  s->OnSwitchButtonClicked();
  EXPECT_EQ(s->switchState, 1);
  EXPECT_EQ(s->language, "en");
  Segundos(0.3f);
  EXPECT_GT(Perilla(), 0);

  // A knob held exactly in the middle changes nothing.
  s->switchBtn.Get()->transform().SetLocalPosition({0, 0, 0});
  const std::string antes = s->jugar.Get()->text;
  s->OnSwitchButtonClicked();
  EXPECT_EQ(s->switchState, 0);
  EXPECT_EQ(s->language, "en");
  EXPECT_EQ(s->jugar.Get()->text, antes);
  EXPECT_FLOAT_EQ(Perilla(), 0);
}

TEST_F(Idioma, AStoredLanguageTheGameDoesNotKnowReadsAsSpanish) {
  for (const char* guardado : {"fr", "", "EN "}) {
    SCOPED_TRACE(guardado);
    engine::Settings::SetString("prefsLanguage", guardado);
    test::LogCapture log;
    Arrancar();
    EXPECT_TRUE(log.HasError("prefsLanguage")) << "no error line for '" << guardado << "'";
    EXPECT_EQ(Switch()->language, "es");
    EsperarCampos("es");
    Segundos(0.3f);
    EXPECT_NEAR(Perilla(), -40, 0.01f);
  }
}
