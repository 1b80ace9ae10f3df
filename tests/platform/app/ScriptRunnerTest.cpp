// The script language: fields by path, calls, expectations and the reporting of bad lines.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

#include <fstream>

using namespace engine;

namespace {

// Offers one field of each shape a script path can reach: a plain number, a record, a list and a
// counter of frames. Its two operations cover a call with an argument and a call with a result.
class Counter : public Component {
  VG_COMPONENT(Counter, Component)
 public:
  // A nested record, so that a path can go one step further, as in limits.high, and a whole record
  // can be compared as one JSON value.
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
  // Two elements: indexes 0 and 1 are good, and the bad-line table uses 9 for one that is missing.
  std::vector<float> steps{0.5f, 1.5f};
  void Add(int n) { count += n; }
  int Twice() const { return count * 2; }
  // One count for each frame run, which is how the tests see how many frames a command took.
  void Update() override { ++frames; }
  int frames = 0;
};
VG_REGISTER_COMPONENT(Counter);

class Pointer : public Component {
  VG_COMPONENT(Pointer, Component)
 public:
  static void Reflect(TypeBuilder<Pointer>& t) { t.Field("target", &Pointer::target); }
  // A field holding an object, from which let can take a variable that names the object.
  Ref<GameObject> target;
};
VG_REGISTER_COMPONENT(Pointer);
VG_REGISTER_RECORD(Counter::Limits)

struct ScriptedRun {
  Engine engine;
  std::vector<std::string> printed;
  // Commands that run frames go through the callback, which steps the engine. It keeps this, so a
  // ScriptedRun has to stay where it was built; the engine is declared first because the context
  // needs it.
  ScriptRunner runner{ScriptRunner::Context{engine, [this](float dt) { engine.Step(dt); }, {}}};
  ScriptedRun() {
    engine.scenes().LoadSceneFromJson("S", R"({"objects": [{"name": "Casa", "children": [
      {"name": "Contador", "components": [{"type": "Counter", "count": 2}]}]}]})");
    // Collects what the commands print, in order, so that tests can compare it line by line.
    runner.print = [this](const std::string& s) { printed.push_back(s); };
    Log::SetEcho(false);
  }
  // The echo setting belongs to Log and not to this struct, so it is put back for the tests that
  // follow.
  ~ScriptedRun() { Log::SetEcho(true); }
};

}  // namespace

TEST(Script, ReadsWritesAndCallsByPath) {
  ScriptedRun r;
  // The count starts at 2, so Add 5 gives 7 and Twice gives 14. The frames counter ends at 33:
  // three from the frames command and 30 from half a second, at 60 frames a second.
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
  // The result of Twice is the last thing printed although three commands follow it: frames, wait
  // and a passing expect print nothing.
  EXPECT_EQ(r.printed.back(), "Casa/Contador:Counter Twice = 14");
}

TEST(Script, BadLinesFailWithTheirLineNumber) {
  // A single faulty line and a piece of the message it must give. The line runs against the scene
  // of ScriptedRun, where count is 2.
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
      // Field paths with an empty or malformed step.
      {"get Casa/Contador:Counter.", "no field name"},
      {"get Casa/Contador:Counter.limits..high", "empty field name"},
      {"set Casa/Contador:Counter.steps[x] 1", "index [x] is not a whole number"},
      {"get Casa/Contador:Counter.steps[1", "unclosed '['"},
      // Every numeric argument goes through the same checked reader.
      {"wait 0x10", "number of seconds"},
      {"wait -1", "number of seconds"},
      {"frames 0x10", "whole number"},
      {"frames 2.5", "whole number"},
      {"timescale nan", "timescale takes a number from 0 to 100, found 'nan'"},
      {"timescale inf", "timescale takes a number"},
      {"timescale rapido", "timescale takes a number"},
      {"timescale -1", "timescale takes a number"},
      {"expect-position Casa/Contador nan 0 0", "X takes a number"},
      {"expect-position Casa/Contador 0 uno 0", "Y takes a number"},
      {"expect-position Casa/Contador 0 0 0 amplia", "tolerance takes a number"},
      {"drag 3 nan 0", "DX takes a number"},
      {"drag 3 10 1e999", "DY takes a number"},
      {"press Casa/Contador 1e3", "FINGER takes a whole number"},
      {"release 99", "finger 99 is not down"},
      {"release nueve", "FINGER takes a whole number"},
      {"raycast 0,1 0,-1,0 5", "three numbers"},
      {"raycast 0,1,0 0,0,0 5", "must not be zero"},
      {"raycast 0,1,0 0,-1,0 inf", "LENGTH takes a number"},
      {"raycast 0,1,0 0,-1,0 5 Nubes", "no layer 'Nubes'"},
      // Words the command does not take.
      {"frames 3 4", "too many words; usage: frames N"},
      {"quit ahora", "too many words; usage: quit"},
      {"set Casa/Contador:Counter.count", "too few words; usage: set PATH:Class.field VALUE"},
      {"key tecla down", "no key named 'tecla'"},
      {"key p abajo", "key takes down or up"},
      {"expect-object Casa encendido", "takes active, inactive, missing or present"},
      // Variables, waits on a field and retried blocks.
      {"expect Casa/$nadie:Counter.count 2", "no variable $nadie (let sets one)"},
      {"echo cuesta $", "a '$' with no variable name"},
      {"let 1x Casa/Contador:Counter.count", "'1x' is not a variable name"},
      {"wait-until Casa/Contador:Counter.count 3 0.1", "Casa/Contador:Counter.count is 2, not 3, after 0.1 s"},
      {"end-retry", "end-retry with no retry open"},
      {"retry 2 Casa/Contador:Counter.count", "retry with no end-retry"},
  };
  for (auto& c : cases) {
    ScriptedRun r;
    test::LogCapture log;
    auto& errors = log.errors;
    // The faulty line is put second, after a good one, so the reported number has to be 2 and
    // cannot be right by chance as a count from zero or a constant 1.
    EXPECT_EQ(r.runner.RunText(std::string("frames 1\n") + c.line + "\nquit\n", "prueba.txt"), 1) << c.line;
    log.Stop();
    ASSERT_FALSE(errors.empty()) << c.line;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the file and line.
    EXPECT_EQ(errors.back().rfind("prueba.txt:2: ", 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find(c.says), std::string::npos) << errors.back();
  }
}

TEST(Script, AVariableKeepsAFieldForLaterWords) {
  ScriptedRun r;
  // Variables are replaced inside paths, indexes and values alike. With n = 2 and quien =
  // Contador, steps[0] becomes 2; Add -1 then leaves the count at 1, the second let overwrites n,
  // and steps[$n] reads steps[1], still 1.5.
  EXPECT_EQ(r.runner.RunText(R"(
    let n Casa/Contador:Counter.count
    let quien Casa/Contador:GameObject.name
    set Casa/$quien:Counter.steps[0] $n
    expect Casa/Contador:Counter.steps [2,1.5]
    call Casa/Contador:Counter Add -1
    let n Casa/Contador:Counter.count
    expect Casa/Contador:Counter.steps[$n] 1.5
  )", "t"), 0);
  EXPECT_EQ(r.printed[0], "$n = 2");
  // A text kept by let is shown without quotes, since it is meant to be put into later words as it
  // stands.
  EXPECT_EQ(r.printed[1], "$quien = Contador");
  EXPECT_EQ(r.printed[2], "$n = 1");
}

TEST(Script, AVariableNamesAnObjectSoThatItIsFoundAfterItMoved) {
  ScriptedRun r;
  // This scene has two objects named Contador and a single Suelto, which decides how let refers to
  // each of them.
  r.engine.scenes().LoadSceneFromJson("Otra", R"({"objects": [{"name": "Casa", "children": [{"name": "Contador"}]},
    {"name": "Caja", "children": [
    {"name": "Puntero", "components": [{"type": "Pointer"}]}, {"name": "Contador"}, {"name": "Suelto"}]}]})");
  EXPECT_EQ(r.runner.RunText(R"(
    set Caja/Puntero:Pointer.target Caja/Suelto
    let suelto Caja/Puntero:Pointer.target
    let contador Caja/Contador
  )", "t"), 0);
  // The only Suelto is kept by its name; Caja/Contador is not the first Contador (Casa's is),
  // so it is kept by its handle.
  EXPECT_EQ(r.printed[0], "$suelto = **/Suelto");
  // Only the start of the handle is compared, as the number after the @ is not fixed by the test.
  ASSERT_EQ(r.printed[1].rfind("$contador = @", 0), 0u) << r.printed[1];
  EXPECT_NE(r.printed[1].find(" (Caja/Contador)"), std::string::npos) << r.printed[1];
  std::string error;
  GameObject* suelto = r.runner.FindObject("Caja/Suelto", &error);
  ASSERT_NE(suelto, nullptr) << error;
  // Both objects leave Caja, so their old paths stop working while the variables must still find
  // them.
  suelto->transform().SetParent(&r.runner.FindObject("Casa/Contador", &error)->transform(), true);
  GameObject* contador = r.runner.FindObject("Caja/Contador", &error);
  contador->transform().SetParent(nullptr, true);
  EXPECT_EQ(r.runner.RunText("expect-object $suelto present\nexpect-object Caja/Suelto missing\n"
                             "expect-object $contador present\nexpect-object Caja/Contador missing\n", "t"), 0);
  // A handle made directly from an object leads back to that same object.
  EXPECT_EQ(r.runner.FindObject(ScriptRunner::Handle(*contador), &error), contador);
  // A handle of no living object and one with a stray character after its number both give null
  // instead of some other object.
  EXPECT_EQ(r.runner.FindObject("@99999.1", &error), nullptr);
  EXPECT_EQ(r.runner.FindObject("@1.2x", &error), nullptr);
}

TEST(Script, ABlockRunsAgainOnlyWhenItFailedAfterItsFieldChanged) {
  struct Case {
    const char* script;
    int exitCode;
    // The count starts at 2 in each case, so this also tells how often the block ran: with one
    // added at each try, 3 means one run, 4 two and 5 three. In the nested case the inner block
    // gives up at once because the name never changes; the outer one saw the count go from 2 to 3,
    // runs again and holds at 4.
    int countAfter;
    const char* says;  // in the last error, when the run fails
  } cases[] = {
      // The first try moves the count to 3 and fails; the second reaches 4 and holds.
      {"retry 2 Casa/Contador:Counter.count\ncall Casa/Contador:Counter Add 1\nexpect Casa/Contador:Counter.count 4\n"
       "end-retry\n", 0, 4, ""},
      // A failure with the field unchanged is an ordinary failure, at its own line.
      {"retry 2 Casa/Contador:Counter.count\nframes 1\nexpect Casa/Contador:Counter.count 9\nend-retry\n", 1, 2,
       "t:3: expected Casa/Contador:Counter.count to be 9"},
      // Three tries in all, then the failure says why it gave up.
      {"retry 2 Casa/Contador:Counter.count\ncall Casa/Contador:Counter Add 1\nexpect Casa/Contador:Counter.count 9\n"
       "end-retry\n", 1, 5, "went from 4 to 5 during the block, and it has run 3 times"},
      // A block that holds runs once; the lines after it run.
      {"retry 2 Casa/Contador:Counter.count\ncall Casa/Contador:Counter Add 1\nend-retry\ncall Casa/Contador:Counter Add 10\n",
       0, 13, ""},
      // Nested: the inner block's field does not change, the outer one's does.
      {"retry 1 Casa/Contador:Counter.count\ncall Casa/Contador:Counter Add 1\nretry 3 Casa/Contador:GameObject.name\n"
       "expect Casa/Contador:Counter.count 4\nend-retry\nend-retry\n", 0, 4, ""},
      {"retry 0 Casa/Contador:Counter.count\nend-retry\n", 1, 2, "retry's TIMES takes a whole number from 1 to 100"},
      {"retry 1 Casa/Contador:Counter.nada\nend-retry\n", 1, 2, "no field 'nada'"},
  };
  for (auto& c : cases) {
    ScriptedRun r;
    test::LogCapture log;
    EXPECT_EQ(r.runner.RunText(c.script, "t"), c.exitCode) << c.script;
    log.Stop();
    Json n;
    std::string error;
    // Read through the runner after the script has ended, so the value is checked for failed runs
    // as well.
    ASSERT_TRUE(r.runner.GetField("Casa/Contador:Counter.count", &n, &error)) << error;
    EXPECT_EQ(n.get<int>(), c.countAfter) << c.script;
    // Runs that succeed have no final error to look at.
    if (c.exitCode == 0) continue;
    ASSERT_FALSE(log.errors.empty()) << c.script;
    EXPECT_NE(log.errors.back().find(c.says), std::string::npos) << log.errors.back();
  }
}

TEST(Script, WaitUntilRunsFramesUntilTheFieldHolds) {
  ScriptedRun r;
  // Frame 30 comes after half a second, inside the limit of 1 s. The expect that follows shows
  // that waiting stopped on that very frame and ran none beyond it.
  EXPECT_EQ(r.runner.RunText("wait-until Casa/Contador:Counter.frames 30 1\nexpect Casa/Contador:Counter.frames 30\n", "t"), 0);
}

TEST(Script, PressingAHeldFingerNamesTheFingerEvenWhenTheLineGaveNone) {
  ScriptedRun r;
  // Pressing needs a canvas and something drawn to hit, so the usual scene is replaced by one with
  // a single button.
  r.engine.scenes().LoadSceneFromJson("Interfaz", R"({"objects": [{"name": "Lienzo", "components": [
    {"type": "Canvas", "referenceResolution": [1280, 720]}, {"type": "RectTransform"}],
    "children": [{"name": "Boton", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                                                  {"type": "UiImage"}]}]}]})");
  test::LogCapture log;
  // Neither line names a finger, so both use the default one, and the second press finds it
  // already down.
  EXPECT_EQ(r.runner.RunText("press Lienzo/Boton\npress Lienzo/Boton\n", "dedos.txt"), 1);
  log.Stop();
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors.back().find("dedos.txt:2: finger 9 is already down"), std::string::npos) << log.errors.back();
}

TEST(Script, QuitEndsTheRunAndLaterLinesDoNotRun) {
  ScriptedRun r;
  // The expect would fail, as the count is 2, so an exit code of 0 shows that it was never
  // reached.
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
  // Arguments that must be refused, with a piece of the message. They cover text left over after a
  // good value, as in 1280x720junk, numbers too large for 64 bits, exponents, signs, and a seed of
  // 2^64, one more than the largest allowed.
  struct Bad {
    std::vector<std::string> args;
    const char* says;
  } bad[] = {{{"--fremes", "3"}, "unknown option '--fremes'"},
             {{"--frames", "tres"}, "--frames takes a whole number"},
             {{"--seed"}, "--seed needs a value"},
             {{"--size", "big"}, "--size takes WIDTHxHEIGHT"},
             {{"--size", "1280x720junk"}, "--size takes WIDTHxHEIGHT"},
             {{"--frames", "0"}, "--frames takes a whole number from 1"},
             {{"--frames", "99999999999999999999"}, "--frames takes a whole number"},
             {{"--frames", "1e3"}, "--frames takes a whole number"},
             {{"--seed", "-1"}, "--seed takes a whole number"},
             {{"--seed", "18446744073709551616"}, "--seed takes a whole number from 0 to 18446744073709551615"}};
  for (auto& b : bad) {
    // Emptied so that the message of the case before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(Application::Parse(b.args, &error));
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
}

TEST(CommandLine, TheLargestSeedIsKept) {
  std::string error;
  auto o = Application::Parse({"--seed", "18446744073709551615"}, &error);
  ASSERT_TRUE(o) << error;
  // 2^64 - 1 fits neither a signed 64-bit number nor a double exactly, so a seed read by way of
  // either would come out changed.
  EXPECT_EQ(*o->seed, 18446744073709551615u);
}

TEST(CommandLine, DataDirectoryMustBeAWritableDirectory) {
  const auto base = test::UniqueTestPath("datos");
  std::filesystem::create_directories(base);
  std::ofstream(base / "fichero") << "x";
  std::string error;
  // Two levels are missing here, so the check has to create the parents as well.
  EXPECT_TRUE(Application::CheckDataDirectory((base / "nueva/sub").string(), &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(base / "nueva/sub"));
  EXPECT_TRUE(std::filesystem::is_empty(base / "nueva/sub")) << "the write check leaves nothing behind";
  EXPECT_FALSE(Application::CheckDataDirectory((base / "fichero").string(), &error));
  EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;
  // Nothing can be created beneath a plain file, which gives a different message from a path that
  // is itself a file.
  EXPECT_FALSE(Application::CheckDataDirectory((base / "fichero/sub").string(), &error));
  EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
  std::filesystem::remove_all(base);
}

TEST(Script, FilesThatAreNoScriptsAreRefused) {
  const auto base = test::UniqueTestPath("guiones");
  std::filesystem::create_directories(base);
  // One byte over the limit, the smallest size that must be refused. Being all comment signs, it
  // holds no command that could fail instead.
  std::ofstream(base / "grande.txt") << std::string(ScriptRunner::kMaxScriptBytes + 1, '#');
  // The word echo and its space add 5 characters to the 4096 of the filler, hence the 4101 in the
  // expected message. The good first line makes the reported number 2.
  std::ofstream(base / "linea.txt") << "frames 1\necho " << std::string(ScriptRunner::kMaxLineLength, 'a') << "\n";
  struct Case {
    std::string path;
    // 2 is for a file that is refused as a whole, 1 for a script with a faulty line. The kind of
    // file has to be checked before reading, since /dev/zero has no end.
    int code;
    const char* says;
  } cases[] = {{base.string(), 2, "it is not a plain file"},
               {"/dev/zero", 2, "it is not a plain file"},
               {(base / "falta.txt").string(), 2, "there is no such file"},
               {(base / "grande.txt").string(), 2, "a script holds at most"},
               {(base / "linea.txt").string(), 1, "linea.txt:2: line of 4101 characters; a line holds at most 4096"}};
  for (auto& c : cases) {
    ScriptedRun r;
    test::LogCapture log;
    EXPECT_EQ(r.runner.RunFile(c.path), c.code) << c.path;
    const auto& errors = log.errors;
    ASSERT_FALSE(errors.empty()) << c.path;
    EXPECT_NE(errors.back().find(c.says), std::string::npos) << errors.back();
  }
  std::filesystem::remove_all(base);
}

TEST(Script, GameCommandsShareTheTableAndTheHelp) {
  // The command goes into a table shared by all runners, so it can be registered before any runner
  // exists and is still there for tests that run later in this process. The last two figures are
  // the fewest and most words it takes.
  ScriptRunner::RegisterCommand("contar", {[](ScriptRunner& runner, const std::vector<std::string>& args, std::string*) {
                                             // The arguments come without the command's own name,
                                             // so contar uno dos prints 2.
                                             runner.print("contadas " + std::to_string(args.size()));
                                             return true;
                                           },
                                           "contar A [B]", "counts its words", 1, 2});
  ScriptedRun r;
  EXPECT_EQ(r.runner.RunText("contar uno dos\n", "t"), 0);
  EXPECT_EQ(r.printed.back(), "contadas 2");
  std::string error;
  EXPECT_FALSE(r.runner.RunLine("contar uno dos tres", &error));
  // A line run on its own gives the bare message, with no file name or line number in front.
  EXPECT_EQ(error, "too many words; usage: contar A [B]");
  // --help lists every command of the table, the engine's and the game's, with its usage.
  const std::string help = Application::Usage();
  // The table itself is walked, so a command added later is covered without changing this test.
  for (auto& [name, info] : ScriptRunner::Commands()) EXPECT_NE(help.find("  " + info.usage), std::string::npos) << name;
  // The two spaces after the usage belong to the layout of the help, where the description
  // follows.
  EXPECT_NE(help.find("contar A [B]  "), std::string::npos);
  EXPECT_NE(help.find("expect-position PATH X Y Z [TOLERANCE]"), std::string::npos);
}

TEST(Script, ADoubleStarPathNamesTheFirstObjectOfThatNameAnywhere) {
  ScriptedRun r;
  // Two objects are named Puerta: one deep inside Casa, which comes first, and one at the root.
  // Only the first has a Pomo beneath it.
  r.engine.scenes().LoadSceneFromJson("S", R"({"objects": [
    {"name": "Casa", "children": [{"name": "Planta", "children": [
      {"name": "Puerta", "children": [{"name": "Pomo", "components": [{"type": "Counter", "count": 4}]}]}]}]},
    {"name": "Puerta", "components": [{"type": "Counter", "count": 9}]}]})");
  EXPECT_EQ(r.runner.RunText(R"(
    expect **/Pomo:Counter.count 4
    set **/Puerta/Pomo:Counter.count 5
    expect Casa/Planta/Puerta/Pomo:Counter.count 5
    expect-object **/Puerta active
    expect-object **/Nadie missing
    position **/Puerta
  )", "t"), 0);
  EXPECT_EQ(r.printed.back(), "**/Puerta position = [0.0,0.0,0.0]");
  std::string error;
  EXPECT_FALSE(r.runner.RunLine("get **/Nadie:Counter.count", &error));
  EXPECT_NE(error.find("no object '**/Nadie'"), std::string::npos) << error;
  // Stars with no name after them are an error and do not stand for just any object.
  EXPECT_FALSE(r.runner.RunLine("position **/", &error));
}

TEST(Script, RaycastPrintsTheFirstColliderOrNothing) {
  ScriptedRun r;
  // The name is given to the layer before the script uses it; the scene itself refers to the layer
  // by number.
  ProjectSettings::SetLayerName(6, "Muebles");
  r.engine.scenes().LoadSceneFromJson("S", R"({"objects": [
    {"name": "Suelo", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Casa", "children": [{"name": "Mesa", "layer": 6, "position": [0, 1, 0],
      "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]}]}]})");
  // The table is 0.2 high around y = 1, so its top is at 1.1; the floor's top is at 0. From y = 5
  // that gives 3.9 and 5. The first direction has length 2 and the distance is still in metres. A
  // ray of 3 ends at y = 2, above both. Layers can be given by name, by number or as a list of the
  // two.
  EXPECT_EQ(r.runner.RunText(R"(
    raycast 0,5,0 0,-2,0 10
    raycast [0,5,0] [0,-1,0] 10 0
    raycast 0,5,0 0,-1,0 3
    raycast Casa/Mesa 1,0,0 10 Muebles
    raycast 0,5,0 0,-1,0 10 Muebles,0
  )", "t"), 0);
  ASSERT_EQ(r.printed.size(), 5u);
  EXPECT_EQ(r.printed[0], "raycast Casa/Mesa at [0.0,1.1,0.0] distance 3.9");
  EXPECT_EQ(r.printed[1], "raycast Suelo at [0.0,0.0,0.0] distance 5.0") << "layer 0 only: the table is passed";
  EXPECT_EQ(r.printed[2], "raycast nothing") << "too short to reach the table";
  EXPECT_EQ(r.printed[3], "raycast nothing") << "from inside the table, nothing else on its layer";
  // Only the object is compared: with both layers in the list the table is again hit before the
  // floor.
  EXPECT_EQ(r.printed[4].rfind("raycast Casa/Mesa", 0), 0u) << r.printed[4];
}

TEST(Script, AKeyPressedByAScriptIsSeenAsPressedForExactlyTheNextFrame) {
  ScriptedRun run;
  std::string error;
  int seen = 0;
  // Counts the frames whose update sees the key as just pressed. A local struct cannot use the
  // test's variables, so it is given a pointer to the counter.
  struct Watch : EngineModule {
    int* seen;
    void OnUpdate(float) override { *seen += Input::GetKeyDown("p") ? 1 : 0; }
  };
  // The engine takes over the service and hands back a reference to it, through which the pointer
  // is set.
  auto& watch = run.engine.SetModule(std::make_unique<Watch>());
  // Has to come before the first frame, because OnUpdate follows the pointer without checking it.
  watch.seen = &seen;
  ASSERT_TRUE(run.runner.RunLine("key p down", &error)) << error;
  ASSERT_TRUE(run.runner.RunLine("frames 3", &error)) << error;
  // Three frames ran with the key held, but the press was seen in just one of them.
  EXPECT_EQ(seen, 1);
  // Held is not the same as just pressed: the key stays down until the script lets it go.
  EXPECT_TRUE(Input::GetKey("p"));
  ASSERT_TRUE(run.runner.RunLine("key p up", &error)) << error;
  ASSERT_TRUE(run.runner.RunLine("frames 1", &error)) << error;
  EXPECT_FALSE(Input::GetKey("p"));
}
