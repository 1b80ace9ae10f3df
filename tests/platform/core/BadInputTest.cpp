// Damaged input of every kind the core reads: each fault is one error line with its file and
// place, nothing crashes, and what was good is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestComponents.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

using namespace engine;

namespace {

// Repeats open and close the same number of times around inner, so Nested("[", "]", 2, "1") gives
// "[[1]]". It loops instead of recursing, so a depth of 100000 costs this helper no stack.
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

}  // namespace

// Each text must make Parse return false and fill the error string. A throw would fail the test by
// itself, since nothing here catches it.
TEST(BadInput, JsonFaultsNameTheLineAndColumnAndNeverThrow) {
  struct Case {
    const char* what;
    std::string text;
    std::string mustMention;
  };
  // Columns count from 1 and point at the offending character. In the nested objects case each
  // level opens with the five characters {"a": so 256 accepted levels take 1280 columns, and the
  // 257th brace stands at 1281. The 100000 arrays would strain the stack of a recursive parser
  // that had no depth limit.
  const Case cases[] = {
      {"syntax", "{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7"},
      {"number too large for a double", "{\"a\": [1,\n 1e400]}", "line 2, column"},
      {"trailing text", "{} x", "line 1, column 4"},
      {"empty", "", "line 1, column 1"},
      {"nested arrays", Nested("[", "]", 100000, ""), "nested deeper than 256"},
      {"nested objects", Nested("{\"a\":", "}", 300, "1"), "line 1, column 1281"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(c.text, "some.json", &error)) << c.what;
    // rfind with position 0 can match only at the very start, so this checks the prefix: the file
    // name given to Parse comes first, then the place.
    EXPECT_EQ(error.rfind("some.json: bad JSON at ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.mustMention), std::string::npos) << c.what << ": " << error;
  }
  // Exactly the limit is fine, and brackets inside strings do not count.
  std::string error;
  EXPECT_TRUE(JsonReader::Parse(Nested("[", "]", JsonReader::kMaxDepth, ""), "x", &error)) << error;
  // A thousand brackets would break the depth limit if they counted. The escaped quote after them
  // must not end the string early either.
  EXPECT_TRUE(JsonReader::Parse("[\"" + std::string(1000, '[') + "\\\"\"]", "x", &error)) << error;
}

TEST(BadInput, SceneValuesOutsideTheirRangeAreRefusedWithTheirPlace) {
  // Unlike a plain parser fault, one refusal has several parts to check (object, field, allowed
  // range), so every entry of mustMention has to appear in the same error.
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> mustMention;
  };
  // Puts the members after a valid name. The case that passes "name": 5 therefore holds the key
  // twice, and its expected error needs the later value to be the one that counts.
  auto object = [](const std::string& members) { return R"({"objects": [{"name": "A", )" + members + "}]}"; };
  auto everything = [&](const std::string& fields) {
    return object(R"("components": [{"type": "Everything", )" + fields + "}]");
  };
  // Numbers sit just past what each field can hold: 1e400 overflows a double, so the parser
  // refuses it with line and column, while 1e308 fits a double but not a float and is refused at
  // the field. Layer 4294967301 is 2^32 + 5, which cut to 32 bits would pass as the valid layer 5.
  const Case cases[] = {
      {"number too large for a double", everything(R"("speed": 1e400)"), {"scenes/Bad.json", "line 1, column", "1e400"}},
      {"name not a string", object(R"("name": 5)"), {"objects[0]", "field 'name'", "expected a string"}},
      {"children nested too deep", R"({"objects": [)" + Nested(R"({"name": "A", "children": [)", "]}", 300, "") + "]}",
       {"scenes/Bad.json", "nested deeper than 256"}},
      {"fraction too large for a float", everything(R"("speed": 1e308)"), {"'A'", "Everything.speed", "finite"}},
      {"vector part too large", everything(R"("offset": [0, -1e39, 0])"), {"Everything.offset", "finite"}},
      {"position far away", object(R"("position": [0, 2e6, 0])"), {"'A'", "field 'position'", "-1e6 to 1e6"}},
      {"scale too large for a float", object(R"("scale": [1, 1, 1e300])"), {"'A'", "field 'scale'", "finite"}},
      {"colour part above 1", everything(R"("tint": [0.5, 2, 0])"), {"Everything.tint", "0 to 1"}},
      {"colour part negative", everything(R"("tint": [0, 0, 0, -0.1])"), {"Everything.tint", "0 to 1"}},
      {"layer number that would wrap", object(R"("layer": 4294967301)"), {"'A'", "field 'layer'", "0..31"}},
      {"negative layer", object(R"("layer": -1)"), {"field 'layer'", "0..31"}},
      {"active as a number", object(R"("active": 1)"), {"'A'", "field 'active'", "true or false"}},
      {"static as a string", object(R"("static": "si")"), {"'A'", "field 'static'", "true or false"}},
      {"undeclared tag", object(R"("tag": "Jugadro")"), {"'A'", "field 'tag'", "'Jugadro' is not declared"}},
      {"call with too few arguments",
       R"({"objects": [{"id": "r", "name": "R", "components": [{"type": "Recorder"}]},
           {"name": "A", "components": [{"type": "Everything", "calls": [
             {"target": "r", "component": "Recorder", "operation": "Ping", "args": [1]}]}]}]})",
       {"'A'", "Everything.calls", "element 0", "Recorder.Ping takes 0 argument(s), given 1"}},
  };
  Engine engine;
  // This scene has to survive every refused load below. Its tag is the declared spelling of the
  // one misspelt in the undeclared tag case.
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Good", R"({"objects": [{"name": "Stays", "tag": "Jugador", "layer": 5}]})"));
  for (const Case& c : cases) {
    // A new capture for each case keeps the count of one error line from including the faults of
    // earlier cases.
    test::LogCapture log;
    std::string error;
    EXPECT_FALSE(engine.scenes().LoadSceneFromJson("Bad", c.json, &error)) << c.what;
    for (const std::string& m : c.mustMention) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(log.errors.size(), 1u) << c.what;
    // A refused load must leave the previous scene active, not an empty or half-built one.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Good") << c.what;
  }
  GameObject* stays = GameObject::Find("Stays");
  ASSERT_NE(stays, nullptr);
  EXPECT_EQ(stays->layer(), 5);
}

TEST(BadInput, AWellFormedCallStillLoadsAndRuns) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Calls", R"({"objects": [
      {"id": "r", "name": "R", "components": [{"type": "Recorder", "label": "r"}]},
      {"name": "A", "components": [{"type": "Everything", "calls": [
        {"target": "r", "component": "Recorder", "operation": "Ping", "args": []}]}]}]})"));
  // The call list is shared, so it is emptied after loading and just before Invoke; the comparison
  // below then sees this one call alone.
  test::Calls().clear();
  GameObject::Find("A")->GetComponent<test::Everything>()->calls[0].Invoke();
  EXPECT_EQ(test::Calls(), std::vector<std::string>{"r:Ping"});
}

TEST(BadInput, ResourceNamesCannotLeaveTheAssetsFolder) {
  const std::string outside = "../" + Resources::Root().parent_path().filename().string() + "/README.md";
  test::LogCapture log;
  // The first name goes down one folder and up two, so it ends above the root although it does not
  // begin with "..". The absolute path matters because joining one to a std::filesystem path
  // replaces the root altogether.
  for (const std::string& name : {std::string("scenes/../../README.md"), std::string("/etc/passwd"),
                                  std::string(".."), outside}) {
    EXPECT_FALSE(Resources::IsInside(name)) << name;
    EXPECT_FALSE(Resources::ReadText(name)) << name;
    EXPECT_FALSE(Resources::Exists(name)) << name;
  }
  EXPECT_TRUE(log.HasError("'/etc/passwd' leaves the assets folder"));
  // A scene name is a resource name too.
  Engine engine;
  std::string error;
  EXPECT_FALSE(engine.scenes().LoadScene("../../tests/platform/core/x", &error));
  EXPECT_TRUE(log.HasError("leaves the assets folder"));
  // Names inside still read, dots in file names included.
  EXPECT_TRUE(Resources::IsInside("text/script.es"));
  EXPECT_TRUE(Resources::ReadText("project.json"));
}

TEST(BadInput, ProjectSettingsKeepTheGoodMembersAndNameTheRest) {
  auto dir = test::UniqueTestPath("project");
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before Load reads it.
  std::ofstream(dir / "project.json") << R"({
    "scenes": ["Uno", 7, "Dos"],
    "layers": {"3": "Agua"},
    "tags": "Jugador",
    "ignoreCollisions": [["Agua", "Default"], "Agua"],
    "sorting": true
  })";
  // auto takes a copy, so the old root survives SetRoot and can be put back straight after Load.
  auto previous = Resources::Root();
  Resources::SetRoot(dir);
  test::LogCapture log;
  ProjectSettings::Load();
  Resources::SetRoot(previous);
  std::filesystem::remove_all(dir);
  // The number between the two names is dropped, and the remaining scenes keep their order.
  EXPECT_EQ(ProjectSettings::sceneList(), (std::vector<std::string>{"Uno", "Dos"}));
  EXPECT_EQ(ProjectSettings::NameToLayer("Agua"), 3);
  EXPECT_FALSE(ProjectSettings::LayersCollide(3, 0));
  EXPECT_TRUE(log.HasError("project.json: member 'scenes[1]': expected a name"));
  EXPECT_TRUE(log.HasError("project.json: member 'tags': expected an array"));
  EXPECT_TRUE(log.HasError("project.json: member 'ignoreCollisions[1]': expected a pair"));
  EXPECT_TRUE(log.HasError("project.json: member 'sorting': unknown member"));
  // Four faulty members give four lines: the good entries beside them add none, and no fault is
  // reported twice.
  EXPECT_EQ(log.errors.size(), 4u);
}

TEST(BadInput, StoredSettingsAreBoundedAndKeepTheGoodValues) {
  auto dir = test::UniqueTestPath("settings");
  std::filesystem::remove_all(dir);
  DataDirectory::SetPath(dir);
  // Too many members: the first ones count, the rest are named in one line.
  std::string many = R"({"prefsLanguage": "en", "volume": 3)";
  // Adds k0 to k265 when the limit is 256. The refused "volume" takes no place, so prefsLanguage
  // and k0 to k254 fill the 256 and the 11 from k255 on are left over.
  for (size_t i = 0; i < Settings::kMaxMembers + 10; ++i) many += ", \"k" + std::to_string(i) + "\": \"v\"";
  many += "}";
  ASSERT_TRUE(DataDirectory::WriteAtomic("settings.json", many));
  {
    test::LogCapture log;
    // WriteAtomic changes only the file; Reload brings the new text into the settings. The capture
    // is opened first so that it hears the faults found while reading.
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("prefsLanguage"), "en");
    EXPECT_FALSE(Settings::HasKey("volume"));
    EXPECT_TRUE(Settings::HasKey("k0"));
    EXPECT_FALSE(Settings::HasKey("k" + std::to_string(Settings::kMaxMembers)));
    EXPECT_TRUE(log.HasError("Stored setting 'volume'"));
    EXPECT_TRUE(log.HasError("11 member(s) past the first 256"));
  }
  // Too large to be settings at all: kept aside, defaults used.
  std::string huge = "{\"prefsLanguage\": \"" + std::string(Settings::kMaxFileBytes, 'x') + "\"}";
  // This is well-formed JSON, and the text around the value puts it 21 bytes over the limit, so
  // size alone is the reason to refuse it.
  ASSERT_TRUE(DataDirectory::WriteAtomic("settings.json", huge));
  {
    test::LogCapture log;
    Settings::Reload();
    // The value "en" from the previous file must not linger: the key is gone, so the caller's
    // fallback comes back.
    EXPECT_EQ(Settings::GetString("prefsLanguage", "es"), "es");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError("settings.json.damaged"));
    // The refused file is kept whole under the new name, not cut to the size limit.
    EXPECT_EQ(DataDirectory::Read("settings.json.damaged"), huge);
  }
  // A number too large for a double is damage like any other, not an exception.
  ASSERT_TRUE(DataDirectory::WriteAtomic("settings.json", R"({"a": 1e400})"));
  {
    test::LogCapture log;
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_TRUE(log.HasError("bad JSON at line 1"));
  }
  std::filesystem::remove_all(dir);
}
