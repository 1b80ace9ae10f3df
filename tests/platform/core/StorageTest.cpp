// Stored settings, the data directory, the language code and the random generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

using namespace engine;

TEST(Storage, SettingsAreKeptOnDiskAndSurviveARestart) {
  auto dir = test::UniqueTestPath("vigilia-settings");
  std::filesystem::remove_all(dir);
  DataDirectory::SetPath(dir);
  EXPECT_EQ(Settings::GetString("prefsLanguage", "es"), "es");
  Settings::SetString("prefsLanguage", "en");
  EXPECT_TRUE(DataDirectory::Exists("settings.json"));
  EXPECT_FALSE(DataDirectory::Exists("settings.json.tmp"));
  Settings::Reload();  // as a new run would
  // The fallback passed in is "es", so "en" can only have come from the file.
  EXPECT_EQ(Settings::GetString("prefsLanguage", "es"), "en");
  // A damaged file gives the defaults and is not fatal.
  ASSERT_TRUE(DataDirectory::WriteAtomic("settings.json", "{ not json"));
  // The reload drops the "en" held in memory, so the "es" that follows is the fallback of the
  // call.
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("prefsLanguage", "es"), "es");
  std::filesystem::remove_all(dir);
}

// Region and encoding are cut off at either '_' or '-', then the language is looked up: "nb_NO"
// gives "no", and an unlisted "xx" gives "en". Chinese is the exception, where only the bare "zh"
// keeps its code and a longer form falls back to "en".
TEST(Storage, LanguageCodesFollowTheGamesList) {
  struct Case {
    const char* locale;
    const char* code;
  } cases[] = {{"es_ES.UTF-8", "es"}, {"en", "en"}, {"pt-BR", "pt"}, {"he_IL", "iw"}, {"id", "in"},
               {"be_BY", "by"}, {"sr", "sh"}, {"nb_NO", "no"}, {"zh-Hans", "en"}, {"zh_TW", "en"},
               {"zh", "zh"}, {"xx", "en"}, {"", "en"}};
  for (auto& c : cases) EXPECT_EQ(SystemInfo::CodeForLocale(c.locale), c.code) << c.locale;
  SystemInfo::OverrideLanguage("fr");
  EXPECT_EQ(SystemInfo::LanguageCode(), "fr");
  SystemInfo::OverrideLanguage("");
}

TEST(RandomNumbers, WholeNumbersExcludeTheTopAndFractionsIncludeBothEnds) {
  Random::Seed(42);
  bool sawLow = false, sawTop = false;
  // With three possible values, 2000 draws miss one with a chance of about (2/3)^2000, and the
  // fixed seed makes each run draw the same numbers.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    sawLow |= v == 0;
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawTop);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The same seed gives the same run.
  Random::Seed(7);
  int a = Random::Range(0, 1000000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Storage, ALayerKeyThatIsNotANumberIsReportedAndRenamesNothing) {
  auto dir = test::UniqueTestPath("vigilia-project");
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it.
  std::ofstream(dir / "project.json") << R"({"layers": {"Suelo": "Piso", "9b": "Muro"}})";
  // The resource root and the layer names are shared by the whole program, so both are put back
  // before the first assertion that could leave the test early.
  std::filesystem::path previous = engine::Resources::Root();
  // These are the two layers a lenient number parser would rename: "Suelo" would read as 0 and
  // "9b" as 9.
  std::string before0 = engine::ProjectSettings::LayerToName(0), before9 = engine::ProjectSettings::LayerToName(9);
  test::LogCapture log;
  auto& errors = log.errors;
  engine::Resources::SetRoot(dir);
  engine::ProjectSettings::Load();
  std::string after0 = engine::ProjectSettings::LayerToName(0), after9 = engine::ProjectSettings::LayerToName(9);
  engine::Resources::SetRoot(previous);
  engine::ProjectSettings::Load();
  log.Stop();
  std::filesystem::remove_all(dir);
  EXPECT_EQ(after0, before0);
  EXPECT_EQ(after9, before9);
  // One error for each bad key, in the order of the file.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("'Suelo'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("'9b'"), std::string::npos) << errors[1];
}
