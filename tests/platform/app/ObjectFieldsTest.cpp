// An object's own fields (name, tag, layer, active) read and written by a script like any field.
#include <gtest/gtest.h>

#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The engine is declared before the runner because the runner's context is built from it, and
// members are built in order and destroyed in reverse. The step callback keeps this, so the struct
// must not be copied or moved.
struct ScriptedObject {
  Engine engine;
  std::vector<std::string> printed;
  ScriptRunner runner{ScriptRunner::Context{engine, [this](float dt) { engine.Step(dt); }, {}}};
  test::LogCapture log;
  ScriptedObject() {
    engine.scenes().LoadSceneFromJson("S", R"({"objects": [{"name": "Casa", "children": [{"name": "Puerta"}]}]})");
    runner.print = [this](const std::string& s) { printed.push_back(s); };
  }
};

}  // namespace

TEST(ObjectFields, LayerTagAndActiveAreSetAndReadByScript) {
  ScriptedObject r;
  // A layer can be set by name but reads back as its number, here 11 for Interactivo; the second
  // set gives the number directly. The first captured error is shown if the script fails.
  EXPECT_EQ(r.runner.RunText(R"(
    expect Casa/Puerta:GameObject.layer 0
    set Casa/Puerta:GameObject.layer Interactivo
    expect Casa/Puerta:GameObject.layer 11
    set Casa/Puerta:GameObject.layer 16
    set Casa/Puerta:GameObject.tag Puerta
    set Casa/Puerta:GameObject.active false
    get Casa/Puerta:GameObject.tag
  )", "t"), 0) << (r.log.errors.empty() ? "" : r.log.errors[0]);
  GameObject* door = GameObject::Find("Casa/Puerta");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->layer(), 16);
  EXPECT_EQ(door->tag, "Puerta");
  EXPECT_FALSE(door->activeSelf());
  // A text value is printed with its quotes.
  EXPECT_EQ(r.printed.back(), "Casa/Puerta:GameObject.tag = \"Puerta\"");
}

TEST(ObjectFields, BadValuesAreRefusedAndChangeNothing) {
  // Layer 32 is one past the last of 32 layers. 4294967301 is 2^32 + 5, which would pass as layer
  // 5 if it were cut to 32 bits before the check. The others are a layer and a tag that are not
  // known, a number where a flag is wanted, and a field that does not exist.
  const char* lines[] = {
      "set Casa/Puerta:GameObject.layer 32",          "set Casa/Puerta:GameObject.layer 4294967301",
      "set Casa/Puerta:GameObject.layer Nadie",       "set Casa/Puerta:GameObject.tag Jugadro",
      "set Casa/Puerta:GameObject.active 1",          "get Casa/Puerta:GameObject.color",
  };
  for (const char* line : lines) {
    // A new scene for every line, so that a value changed by one line cannot hide behind the next.
    ScriptedObject r;
    EXPECT_NE(r.runner.RunText(line, "t"), 0) << line;
    EXPECT_FALSE(r.log.errors.empty()) << line;
    GameObject* door = GameObject::Find("Casa/Puerta");
    EXPECT_EQ(door->layer(), 0) << line;
    EXPECT_EQ(door->tag, "Untagged") << line;
    EXPECT_TRUE(door->activeSelf()) << line;
  }
}
