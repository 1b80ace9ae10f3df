// Text tables: language fallback, keys without case, replacement and the missing-text marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/ES_EscenaCargando.h"
#include "game/core/TablaDeSubtitulos.h"
#include "game/core/TablaDeTextos.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

namespace {

/// A private assets tree with the text resources a case needs.
class Textos : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-text");
    std::filesystem::create_directories(dir_ / "text");
    std::filesystem::create_directories(dir_ / "data");
    previous_ = engine::Resources::Root();
    engine::Resources::SetRoot(dir_);
    engine::DataDirectory::SetPath(dir_ / "data");
  }
  void TearDown() override {
    engine::Resources::SetRoot(previous_);
    engine::SystemInfo::OverrideLanguage("");
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "text" / name) << text; }
  std::filesystem::path dir_, previous_;
};

}  // namespace

TEST_F(Textos, FallsBackToTheDefaultLanguage) {
  Write("script.es", R"({"lines": [{"key": "sc-car-cargando", "line": ["Cargando..."]}]})");
  TablaDeTextos t;
  t.loadLanguage("en");  // no script.en here
  EXPECT_EQ(t.GetLine("sc-car-cargando"), "Cargando...");
  EXPECT_EQ(t.lang, "en");
}

TEST_F(Textos, AStoredLanguageThatIsNotACodeReadsTheDefault) {
  Write("script.es", R"({"lines": [{"key": "k", "line": ["es"]}]})");
  std::filesystem::create_directories(dir_ / "secret");
  std::ofstream(dir_ / "secret" / "x.y") << R"({"lines": [{"key": "k", "line": ["leaked"]}]})";
  TablaDeTextos t;
  t.resourceFile = "script";
  t.loadLanguage("/../../secret/x.y");
  EXPECT_EQ(t.GetLine("k"), "es");
}

TEST_F(Textos, EmptyLanguageTriesTheSystemLanguageFirst) {
  Write("script.es", R"({"lines": [{"key": "k", "line": ["es"]}]})");
  Write("script.fr", R"({"lines": [{"key": "k", "line": ["fr"]}]})");
  engine::SystemInfo::OverrideLanguage("fr");
  TablaDeTextos t;
  EXPECT_NE(t.LoadScriptFile("").find("\"fr\""), std::string::npos);
  std::filesystem::remove(dir_ / "text" / "script.fr");
  EXPECT_NE(t.LoadScriptFile("").find("\"es\""), std::string::npos);
  std::filesystem::remove(dir_ / "text" / "script.es");
  EXPECT_EQ(t.LoadScriptFile(""), "");
}

TEST_F(Textos, KeysIgnoreCaseAndLaterEntriesReplaceEarlierOnes) {
  Write("script.es", R"({"lines": [
      {"key": "sc-car-cargando", "line": ["uno"]},
      {"key": "SC-CAR-CARGANDO", "line": ["dos", "tres"], "extra": 1},
      {"key": "otra", "line": ["¡Añoranza!"]}]})");
  TablaDeTextos t;
  t.loadLanguage("es");
  EXPECT_EQ(t.GetText("Sc-Car-Cargando"), (std::vector<std::string>{"dos", "tres"}));
  EXPECT_EQ(t.GetLine("otra"), "¡Añoranza!");
  // A second load adds and replaces, keeping what it does not mention.
  Write("script.en", R"({"lines": [{"key": "otra", "line": ["Longing!"]}]})");
  t.loadLanguage("en");
  EXPECT_EQ(t.GetLine("otra"), "Longing!");
  EXPECT_EQ(t.GetLine("sc-car-cargando"), "dos");
}

TEST_F(Textos, MissingKeysAndResourcesGiveTheMarker) {
  TablaDeTextos t;
  t.loadLanguage("es");  // nothing at all
  EXPECT_EQ(t.GetText("sc-men-nada"), (std::vector<std::string>{"<color=#ff00ff>MISSING TEXT FOR 'sc-men-nada'</color>"}));
  // A damaged resource is reported with its name and adds nothing.
  Write("script.es", R"({"lines": [{"key": 3}]})");
  test::LogCapture log;
  auto& errors = log.errors;
  t.loadLanguage("es");
  log.Stop();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("text/script.es"), std::string::npos);
  EXPECT_NE(errors[0].find("entry 0"), std::string::npos);
  EXPECT_EQ(t.size(), 0u);
}

// One bad entry costs only itself: the rest of the language stays, and the error names the
// file and the key.
TEST_F(Textos, ABadEntryIsSkippedWithItsKeyAndTheRestKept) {
  Write("script.es", R"({"lines": [
      {"key": "sc-men-jugar", "line": ["Jugar"]},
      {"key": "sc-men-numero", "line": ["uno", 2]},
      {"key": "sc-men-suelto", "line": "no es una lista"},
      {"key": 7, "line": ["sin clave"]},
      {"key": "sc-men-salir", "line": ["Salir"]}]})");
  test::LogCapture log;
  TablaDeTextos t;
  t.loadLanguage("es");
  log.Stop();
  EXPECT_EQ(t.GetLine("sc-men-jugar"), "Jugar");
  EXPECT_EQ(t.GetLine("sc-men-salir"), "Salir");
  EXPECT_EQ(t.GetLine("sc-men-numero"), TablaDeTextos::Marker("sc-men-numero"));
  EXPECT_EQ(t.size(), 2u);
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_TRUE(log.HasError("text/script.es", "entry 1", "'sc-men-numero'"));
  EXPECT_TRUE(log.HasError("text/script.es", "entry 2", "'sc-men-suelto'"));
  EXPECT_TRUE(log.HasError("text/script.es", "entry 3"));
}

// The refresh that runs every second parses its resource only when the resource differs from
// what it read last, or when the table was changed in between: the texts stay right either way,
// and a bad entry is reported when it is read, not at every refresh.
TEST_F(Textos, AReloadParsesOnlyAResourceThatChanged) {
  Write("script.es", R"({"lines": [{"key": "k", "line": ["uno"]}, {"key": "malo", "line": [1]}]})");
  Write("script.en", R"({"lines": [{"key": "k", "line": ["one"]}]})");
  test::LogCapture log;
  TablaDeTextos t;
  t.ReloadLanguage("es");
  t.ReloadLanguage("es");
  EXPECT_EQ(t.GetLine("k"), "uno");
  EXPECT_EQ(log.errors.size(), 1u);  // the bad entry, once

  t.AddEntries(R"({"lines": [{"key": "k", "line": ["cambiado"]}]})", "prueba");
  t.ReloadLanguage("es");
  EXPECT_EQ(t.GetLine("k"), "uno");
  EXPECT_EQ(log.errors.size(), 2u);  // read anew after the change

  Write("script.es", R"({"lines": [{"key": "k", "line": ["dos"]}]})");
  t.ReloadLanguage("es");
  EXPECT_EQ(t.GetLine("k"), "dos");
  t.ReloadLanguage("en");
  EXPECT_EQ(t.GetLine("k"), "one");
  EXPECT_EQ(t.lang, "en");
  t.Clear();
  t.ReloadLanguage("en");
  EXPECT_EQ(t.GetLine("k"), "one");
  log.Stop();
  EXPECT_EQ(log.errors.size(), 2u);
}

// Keys written with capitals find their entry for every letter the texts use, not only ASCII.
TEST_F(Textos, KeysIgnoreCaseForAccentedLetters) {
  struct Case {
    const char* stored;
    const char* asked;
  } cases[] = {{"puerta-cañería-n", "PUERTA-CAÑERÍA-N"}, {"tía-d", "TÍA-D"},       {"pingüino-n", "PINGÜINO-N"},
               {"sótano-n", "SÓTANO-N"},                 {"baúl-n", "BAÚL-N"},      {"café-n", "CAFÉ-N"},
               {"árbol-n", "Árbol-n"},                   {"ωμέγα-n", "ΩΜΈΓΑ-N"},    {"дом-n", "ДОМ-N"}};
  std::string text = R"({"lines": [)";
  for (const Case& c : cases) text += std::string(R"({"key": ")") + c.stored + R"(", "line": [")" + c.stored + R"("]},)";
  text.back() = ']';
  Write("script.es", text + "}");
  TablaDeTextos t;
  t.loadLanguage("es");
  for (const Case& c : cases) EXPECT_EQ(t.GetLine(c.asked), c.stored) << c.asked;
  // Letters without a case partner, and bytes that are not text, are compared as written.
  EXPECT_FALSE(t.Contains("puerta-cañeria-n"));
  EXPECT_FALSE(t.Contains("caf\xC3-n"));
}

// A language whose resource is there but holds no text reads the default language instead, with
// a line that names the empty file; an empty default leaves the markers.
TEST_F(Textos, AnEmptyTextTableFallsBackToTheDefaultLanguage) {
  Write("script.es", R"({"lines": [{"key": "sc-car-cargando", "line": ["Cargando..."]}]})");
  for (const char* english : {"", " \n", R"({"lines": []})", "{ roto", R"({"lines": [{"key": 1}]})"}) {
    Write("script.en", english);
    test::LogCapture log;
    TablaDeTextos t;
    t.loadLanguage("en");
    log.Stop();
    EXPECT_EQ(t.GetLine("sc-car-cargando"), "Cargando...") << english;
    ASSERT_EQ(log.errors.size(), 1u) << english;
    EXPECT_TRUE(log.HasError("text/script.en")) << log.errors[0];
  }
  Write("script.es", "");
  test::LogCapture log;
  TablaDeTextos t;
  t.loadLanguage("es");
  log.Stop();
  EXPECT_EQ(t.GetLine("sc-car-cargando"), TablaDeTextos::Marker("sc-car-cargando"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.HasError("text/script.es", "no text"));
}

// A stored language of the wrong kind is reported and the loader reads the default language.
TEST_F(Textos, AStoredLanguageThatIsNotAStringGivesTheDefault) {
  Write("script.es", R"({"lines": [{"key": "sc-car-cargando", "line": ["Cargando..."]}]})");
  Write("script.en", R"({"lines": [{"key": "sc-car-cargando", "line": ["Loading..."]}]})");
  std::ofstream(dir_ / "data" / "settings.json") << R"({"prefsLanguage": ["en"], "otro": "x"})";
  engine::Settings::Reload();
  test::LogCapture log;
  engine::Engine engine;
  engine.scenes().CreateEmptyScene("Carga");
  auto* cargador = engine::GameObject::Create("Cargador")->AddComponent<ES_EscenaCargando>();
  log.Stop();
  EXPECT_EQ(cargador->lang, "es");
  EXPECT_EQ(cargador->lines.GetLine("sc-car-cargando"), "Cargando...");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.HasError("prefsLanguage", "settings.json"));
  EXPECT_EQ(engine::Settings::GetString("otro"), "x");
}

TEST_F(Textos, SubtitlesOnlyInEnglishAndMinusOneWhenAbsent) {
  Write("subtitl.en", R"({"lines": [{"key": "Voz-Final", "line": ["I will find you."]}]})");
  TablaDeSubtitulos s;
  engine::Settings::SetString("prefsLanguage", "es");
  s.Cargar();
  EXPECT_EQ(s.GetText("Voz-Final"), std::vector<std::string>{"-1"});
  engine::Settings::SetString("prefsLanguage", "en");
  s.Cargar();
  EXPECT_EQ(s.GetText("Voz-Final"), std::vector<std::string>{"I will find you."});
  EXPECT_EQ(s.GetText("otra-voz"), std::vector<std::string>{"-1"});
}

TEST(TextosDelJuego, SpanishAndEnglishHoldTheSameKeys) {
  // The shipped resources: every key in one language is in the other.
  for (const char* key : {"sc-car-cargando", "dificultad-facil-n", "dificultad-extremo-t6", "dificultad-normal-t3"}) {
    TablaDeTextos es, en;
    es.loadLanguage("es");
    en.loadLanguage("en");
    EXPECT_TRUE(es.Contains(key)) << key;
    EXPECT_TRUE(en.Contains(key)) << key;
    EXPECT_NE(es.GetLine(key), en.GetLine(key)) << key;
  }
}
