// The doll's voice generator: the committed subtitle file is in step with the line table, the
// generator writes the same bytes on every run and as the build did, and refuses a bad table.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/Fixtures.h"
#include "support/ScratchPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kTable = fs::path(VIGILIA_TEST_SOURCE_DIR) / "tools/voicegen/lines.json";

json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

int RunVoicegen(const std::string& args) { return std::system((std::string(VOICEGEN_TOOL) + " " + args + " > /dev/null 2>&1").c_str()); }

}  // namespace

TEST(Voicegen, TheSubtitleFileHasEveryClipOfTheTableInEnglish) {
  const fs::path committed = test::AssetsDir() / "text/subtitl.en";
  std::map<std::string, std::string> voz;
  const json subtitles = ReadJson(committed);
  for (const json& e : subtitles.at("lines")) {
    const std::string key = e.at("key");
    if (key.rfind("voz_", 0) == 0) voz[key] = e.at("line").at(0);
  }
  const json table = ReadJson(kTable);
  const int takes = table.at("takes");
  ASSERT_GE(takes, 2);
  size_t clips = 0;
  for (const json& g : table.at("groups"))
    for (const json& l : g.at("lines"))
      for (const std::string lang : {"es", "en"})
        for (int k = 0; k < takes; ++k) {
          const std::string key = "voz_" + lang + "_" + l.at("clip").get<std::string>() + "_" + static_cast<char>('a' + k);
          ASSERT_TRUE(voz.count(key)) << key << " has no subtitle: run voicegen TABLE --subtitles assets/text/subtitl.en";
          EXPECT_EQ(voz[key], l.at("en").get<std::string>()) << key;
          ++clips;
        }
  EXPECT_EQ(voz.size(), clips) << "subtitles for clips the table no longer has";

  // What the generator would write now is what is committed, the other entries kept.
  const test::ScratchDir dir("voicegen-subtitles");
  fs::copy_file(committed, dir / "subtitl.en");
  ASSERT_EQ(RunVoicegen("'" + kTable.string() + "' --subtitles '" + (dir / "subtitl.en").string() + "'"), 0);
  EXPECT_EQ(ReadJson(dir / "subtitl.en"), ReadJson(committed));
}

TEST(Voicegen, SameBytesOnEveryRunAsTheBuildWrote) {
  const test::ScratchDir a("voicegen-a"), b("voicegen-b");
  for (const fs::path& d : {a.path(), b.path()})
    ASSERT_EQ(RunVoicegen("'" + kTable.string() + "' '" + d.string() + "' --only voz_es_atacar_1"), 0);
  for (const char* name : {"voz_es_atacar_1_a.wav", "voz_es_atacar_1_b.wav"}) {
    const std::string first = test::ReadBytes(a / name);
    ASSERT_GT(first.size(), 44u + 22050u) << name;  // a header and more than half a second
    EXPECT_TRUE(first == test::ReadBytes(b / name)) << name << " differs between two runs";
    EXPECT_TRUE(first == test::ReadBytes(test::AssetsDir() / "audio/generated" / name)) << name << " in the assets folder is stale";
  }
  // The takes of one line are different voicings, not copies.
  EXPECT_FALSE(test::ReadBytes(a / "voz_es_atacar_1_a.wav") == test::ReadBytes(a / "voz_es_atacar_1_b.wav"));
}

TEST(Voicegen, RefusesATableItCannotRead) {
  const test::ScratchDir dir("voicegen-bad");
  {
    std::ofstream(dir / "bad.json") << "{\"groups\": []";
  }
  EXPECT_NE(RunVoicegen("'" + (dir / "bad.json").string() + "' '" + (dir / "out").string() + "'"), 0);
  EXPECT_NE(RunVoicegen("'" + (dir / "missing.json").string() + "' '" + (dir / "out").string() + "'"), 0);
}
