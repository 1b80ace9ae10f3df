// The script language: fields by path, calls, expectations and the reporting of bad lines.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Counter : public Component {
  VG_COMPONENT(Counter, Component)
 public:
  struct Limits {
    VG_RECORD(Limits)
    static void Reflect(TypeBuilder<Limits>& t) { t.Field("low", &Limits::low).Field("high", &Limits::high); }
    int low = 0, high = 10;
  };
  static void Reflect(TypeBuilder<Counter>& t) {
    t.Field("count", &Counter::count).Field("limits", &Counter::limits).Field("steps", &Counter::steps).Field("frames", &Counter::frames);
    t.Operation("Add", &Counter::Add).Operation("Twice", &Counter::Twice);
  }
  int count = 0;
  Limits limits;
  std::vector<float> steps{0.5f, 1.5f};
  void Add(int n) { count += n; }
  int Twice() const { return count * 2; }
  void Update() override { ++frames; }
  int frames = 0;
};
VG_REGISTER_COMPONENT(Counter);
VG_REGISTER_RECORD(Counter::Limits)

struct ScriptedRun {
  Engine engine;
  std::vector<std::string> printed;
  ScriptRunner runner{ScriptRunner::Context{engine, [this](float dt) { engine.Step(dt); }, {}}};
  ScriptedRun() {
    engine.scenes().LoadSceneFromJson("S", R"({"objects": [{"name": "Casa", "children": [
      {"name": "Contador", "components": [{"type": "Counter", "count": 2}]}]}]})");
    runner.print = [this](const std::string& s) { printed.push_back(s); };
    Log::SetEcho(false);
  }
  ~ScriptedRun() { Log::SetEcho(true); }
};

}  // namespace

TEST(Script, ReadsWritesAndCallsByPath) {
  ScriptedRun r;
  EXPECT_EQ(r.runner.RunText(R"(
    # comments and blank lines are fine
    get Casa/Contador:Counter.count
    set Casa/Contador:Counter.limits.high 20
    set Casa/Contador:Counter.steps[1] 3
    expect Casa/Contador:Counter.limits {"low":0,"high":20}
    expect Casa/Contador:Counter.steps [0.5,3]
    call Casa/Contador:Counter Add 5
    expect Casa/Contador:Counter.count 7
    call Casa/Contador:Counter Twice
    frames 3
    wait 0.5
    expect Casa/Contador:Counter.frames 33
  )", "t"), 0);
  EXPECT_EQ(r.printed.front(), "Casa/Contador:Counter.count = 2");
  EXPECT_EQ(r.printed.back(), "Casa/Contador:Counter Twice = 14");
}

TEST(Script, BadLinesFailWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"expect Casa/Contador:Counter.count 3", "expected Casa/Contador:Counter.count to be 3, found 2"},
      {"get Casa/Nada:Counter.count", "no object 'Casa/Nada'"},
      {"get Casa/Contador:Puerta.count", "has no Puerta"},
      {"get Casa/Contador:Counter.cuenta", "no field 'cuenta'"},
      {"set Casa/Contador:Counter.count mucho", "whole number"},
      {"set Casa/Contador:Counter.steps[9] 1", "no element [9]"},
      {"call Casa/Contador:Counter Add", "takes 1 arguments"},
      {"call Casa/Contador:Counter Borrar", "no operation 'Borrar'"},
      {"frames dos", "whole number"},
      {"frames 99999999999", "whole number"},
      {"frames \"\"", "whole number"},
      {"wait nan", "number of seconds"},
      {"wait inf", "number of seconds"},
      {"wait 1e30", "number of seconds"},
      {"volar alto", "unknown command 'volar'"},
      {"expect-scene Otra", "expected scene Otra, found S"},
      {"echo \"sin cerrar", "unclosed quote"},
  };
  for (auto& c : cases) {
    ScriptedRun r;
    test::LogCapture log;
    auto& errors = log.errors;
    EXPECT_EQ(r.runner.RunText(std::string("frames 1\n") + c.line + "\nquit\n", "prueba.txt"), 1) << c.line;
    log.Stop();
    ASSERT_FALSE(errors.empty()) << c.line;
    EXPECT_EQ(errors.back().rfind("prueba.txt:2: ", 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find(c.says), std::string::npos) << errors.back();
  }
}

TEST(Script, QuitEndsTheRunAndLaterLinesDoNotRun) {
  ScriptedRun r;
  EXPECT_EQ(r.runner.RunText("quit\nexpect Casa/Contador:Counter.count 99\n", "t"), 0);
}

TEST(CommandLine, FlagsAndTheirFaults) {
  std::string error;
  auto o = Application::Parse({"--headless", "--scene", "EscenaMenu", "--seed", "12", "--frames", "100", "--data-dir", "/tmp/x",
                               "--script", "s.txt", "--size", "800x600"},
                              &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "EscenaMenu");
  EXPECT_EQ(*o->seed, 12u);
  EXPECT_EQ(o->frames, 100);
  EXPECT_EQ(o->width, 800);
  struct Bad {
    std::vector<std::string> args;
    const char* says;
  } bad[] = {{{"--fremes", "3"}, "unknown option '--fremes'"},
             {{"--frames", "tres"}, "--frames takes a whole number"},
             {{"--seed"}, "--seed needs a value"},
             {{"--size", "big"}, "--size takes WIDTHxHEIGHT"},
             {{"--size", "1280x720junk"}, "--size takes WIDTHxHEIGHT"}};
  for (auto& b : bad) {
    error.clear();
    EXPECT_FALSE(Application::Parse(b.args, &error));
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
}
