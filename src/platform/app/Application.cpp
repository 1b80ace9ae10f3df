/*
 * Turns the command line into Options and runs the game from them to an exit code. Main parses and
 * answers --help or a bad flag itself; otherwise Run prepares the log, assets, data directory and
 * random seed, builds the engine and its modules, loads the first scene and calls the start hook.
 * After that one of three drivers takes over: the monkey, a script, or the plain loop. They all
 * advance the game through the same local frame function, which counts frames and asks the engine
 * to quit when the window closes or the frame limit is reached.
 */
#include "platform/app/Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/app/Monkey.h"
#include "platform/app/NumberParser.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioModule.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiModule.h"
#include "platform/render/Window.h"

namespace engine {

// The frame limit and the script commands are taken from the code that enforces them, so the help
// follows when those change.
std::string Application::Usage() {
  return "Usage: vigilia [options]\n"
         "  --help              show this help and exit\n"
         "  --headless          run with no window, no renderer and no sound device\n"
         "  --scene NAME        start at scene NAME instead of the first of the scene list\n"
         "  --seed N            seed the random generator with N (a whole number below 2^64)\n"
         "  --data-dir DIR      keep saved progress and settings in DIR (a writable directory)\n"
         "  --assets DIR        read the game's assets from DIR\n"
         "  --frames N          stop after N frames (1 to " + std::to_string(kMaxFrames) + ")\n"
         "  --script FILE       run the commands of FILE (see docs/scripting.md)\n"
         "  --monkey SECONDS    play SECONDS of game time with random input in every scene (or in\n"
         "                      the --scene given), ending non-zero at the first error line\n"
         "  --monkey-known FILE error lines holding a text of FILE (one a line) do not stop the monkey\n"
         "  --size WxH          window size in pixels (default 1280x720)\n"
         "  --fullscreen        start in full screen\n"
         "  --log LEVEL         log lines from LEVEL up: debug, info (the default) or error\n"
         "Script commands:\n" + ScriptRunner::HelpText();
}

// Tests the directory by using it: missing parents are created, then a small file is written and
// removed. The filesystem calls take an error code, so their failures come back as text in `error`
// rather than as exceptions.
bool Application::CheckDataDirectory(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A plain file in the way gets its own message; a path that does not exist yet passes on to be
  // created.
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    *error = "--data-dir " + dir + " is not a directory";
    return false;
  }
  // A directory that is already there is no error, so `ec` is set only when the path could not be
  // made.
  fs::create_directories(dir, ec);
  if (ec) {
    *error = "--data-dir " + dir + " cannot be created: " + ec.message();
    return false;
  }
  // Saving the night's progress must not be the first write that fails.
  const fs::path probe = fs::path(dir) / ".vigilia-write-check";
  std::string why;
  if (!DataDirectory::WriteFileAtomic(probe, "", &why)) {
    *error = "--data-dir " + dir + " cannot be written: " + why;
    return false;
  }
  // The result is not looked at: a probe file that cannot be removed does not fail the check.
  fs::remove(probe, ec);
  return true;
}

// Reads the arguments from left to right and stops at the first bad one. A flag given twice keeps
// its last value. --help is only noted, so a bad flag elsewhere on the line still ends in an
// error.
std::optional<Application::Options> Application::Parse(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Takes the argument after the flag and moves the caller's `i` onto it, so the loop does not
  // read the value as a flag of its own.
  auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      *error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  // Runs `parse` on the text and, when it refuses, writes the one message shared by the
  // whole-number flags.
  auto whole = [&](const std::string& flag, const std::string& text, const char* range, auto parse) {
    if (parse(text)) return true;
    *error = flag + " takes a whole number " + range + ", not '" + text + "'";
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene" || a == "--data-dir" || a == "--script" || a == "--assets" || a == "--monkey-known") {
      // The chain of conditions below picks the Options member itself, so a single assignment
      // serves all five flags.
      auto v = value(i, a);
      if (!v) return std::nullopt;
      (a == "--scene"      ? o.scene
       : a == "--data-dir" ? o.dataDir
       : a == "--script"   ? o.script
       : a == "--assets"   ? o.assetsDir
                           : o.monkeyKnown) = *v;
    } else if (a == "--seed") {
      auto v = value(i, a);
      uint64_t n = 0;
      auto parse = [&](const std::string& t) { return NumberParser::TryParseUnsigned(t, &n); };
      // The test of `v` comes first: with no value there is nothing to parse, and the "needs a
      // value" message must stay.
      if (!v || !whole(a, *v, "from 0 to 18446744073709551615", parse)) return std::nullopt;
      // The seed is optional rather than 0 by default, so --seed 0 is a real seed and differs from
      // giving none.
      o.seed = n;
    } else if (a == "--frames") {
      auto v = value(i, a);
      long long n = 0;
      const std::string range = "from 1 to " + std::to_string(kMaxFrames);
      auto parse = [&](const std::string& t) { return NumberParser::TryParseWhole(t, 1, kMaxFrames, &n); };
      if (!v || !whole(a, *v, range.c_str(), parse)) return std::nullopt;
      // The cast loses nothing even where long has 32 bits: the limit of 2,000,000,000 is below
      // 2,147,483,647.
      o.frames = static_cast<long>(n);
    } else if (a == "--monkey") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      double seconds = 0;
      // Written as !(seconds > 0) so that a NaN, which compares false with everything, is refused
      // as well.
      if (!NumberParser::TryParse(*v, &seconds) || !(seconds > 0) || seconds > kMaxMonkeySeconds) {
        *error = "--monkey takes seconds above 0 and up to " + std::to_string(static_cast<long>(kMaxMonkeySeconds)) +
                 ", not '" + *v + "'";
        return std::nullopt;
      }
      o.monkeySeconds = seconds;
    } else if (a == "--log") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      LogLevel level;
      if (!Log::TryParseLevel(*v, &level)) {
        *error = "--log takes debug, info or error, not '" + *v + "'";
        return std::nullopt;
      }
      o.logLevel = level;
    } else if (a == "--size") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      int w = 0, h = 0, used = 0;
      // %n stores how many characters were read and is not counted in the result, so 2 means both
      // numbers were found. Comparing it with the length refuses trailing text: "800x600px" reads
      // 7 of 9 characters. Either side below 64 is refused too.
      if (std::sscanf(v->c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != static_cast<int>(v->size()) || w < 64 ||
          h < 64) {
        *error = "--size takes WIDTHxHEIGHT, not '" + *v + "'";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else {
      *error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

// The order of the steps matters: log level, assets root, data directory and seed are set before
// the engine exists, so whatever it and the first scene do already happens under them. Failures on
// the way to the first frame return 1.
int Application::Run(const Options& options, const StartHook& onStart) {
  if (options.logLevel) Log::SetMinimumLevel(*options.logLevel);
  if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
  if (!options.dataDir.empty()) {
    std::string error;
    if (!CheckDataDirectory(options.dataDir, &error)) {
      std::fprintf(stderr, "vigilia: %s\n", error.c_str());
      return 1;
    }
    DataDirectory::SetPath(options.dataDir);
  }
  // Seeding comes before the first scene is loaded, so random numbers drawn while it loads repeat
  // with the seed too.
  if (options.seed) Random::Seed(*options.seed);
  else Random::SeedFromClock();

  Engine::Options eo;
  eo.headless = options.headless;
  Engine engine(eo);

  // Stays null in a headless run; the code below tests it to tell the two kinds of run apart.
  Window* window = nullptr;
  if (!options.headless) {
    Window::Options wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    window = &engine.GetModule<Window>();
    if (!window->Open(wo)) {
      std::fprintf(stderr, "vigilia: no window could be opened (%s); use --headless or SDL_VIDEODRIVER=offscreen\n",
                   window->lastError().c_str());
      return 1;
    }
    engine.GetModule<Renderer>();
  }
  // Every service is in place before the first scene arrives, so each sees it activated.
  engine.GetModule<PhysicsWorld>();
  engine.GetModule<NavigationWorld>();
  engine.GetModule<AudioModule>();
  engine.GetModule<UiModule>();

  // --scene wins over the scene list, which is consulted, and must not be empty, only when no
  // scene was named.
  std::string first = options.scene;
  if (first.empty()) {
    auto& list = engine.scenes().sceneList();
    if (list.empty()) {
      std::fprintf(stderr, "vigilia: the scene list in %s is empty\n", Resources::Path("project.json").c_str());
      return 1;
    }
    first = list[0];
  }
  std::string error;
  if (!engine.scenes().LoadScene(first, &error)) {
    std::fprintf(stderr, "vigilia: %s\n", error.c_str());
    return 1;
  }
  Log::Info("Started at scene " + first + " (seed " + std::to_string(Random::CurrentSeed()) + ")");
  if (onStart) onStart(engine);

  // Counts steps of the game, not turns of the loop: a turn spent paused in the background does
  // not use up --frames.
  long framesRun = 0;
  auto frame = [&](float dt) {
    if (window) {
      // While the window is in the background the game stands still.
      if (window->paused()) {
        // This branch leaves before the engine's step, so it paces the loop and reads the window's
        // events itself.
        window->PaceFrame();
        window->PollEvents();
        return;
      }
    }
    engine.Step(dt);
    ++framesRun;
    if (window && window->closeRequested()) engine.RequestQuit(0);
    // The count is raised before this test, so --frames 1 runs exactly one step. The default of -1
    // never asks to quit.
    if (options.frames >= 0 && framesRun >= options.frames) engine.RequestQuit(0);
  };

  if (options.monkeySeconds > 0) {
    if (!options.script.empty() || options.frames >= 0) {
      std::fprintf(stderr, "vigilia: --monkey runs on its own, without --script or --frames\n");
      return 2;
    }
    std::vector<std::string> known;
    if (!options.monkeyKnown.empty()) {
      std::string why;
      auto read = Monkey::ReadKnownFaults(options.monkeyKnown, &why);
      if (!read) {
        std::fprintf(stderr, "vigilia: %s\n", why.c_str());
        return 2;
      }
      known = std::move(*read);
    }
    // Frames of a fixed 1/60 s, windowed or not, so the seed repeats the run.
    Monkey monkey(engine, options.monkeySeconds, options.scene, std::move(known));
    // The monkey's input is queued before the step that is to see it, and AfterFrame then notes
    // which scene the step ended in. A quit by the game ends the run early, as a fault does.
    while (!monkey.Done() && !engine.quitRequested()) {
      monkey.BeforeFrame();
      frame(1.0f / Monkey::kFramesPerSecond);
      monkey.AfterFrame();
    }
    std::printf("%s (seed %llu)\n", monkey.Summary().c_str(), static_cast<unsigned long long>(Random::CurrentSeed()));
    for (const std::string& line : monkey.figures().knownSeen) std::printf("monkey: known fault: %s\n", line.c_str());
    // Flushed so that the summary comes out ahead of the fault line when both streams go to the
    // same place.
    std::fflush(stdout);
    // A fault makes the exit code 1 whatever code the game itself asked for.
    if (!monkey.figures().faults.empty()) {
      std::fprintf(stderr, "vigilia: the monkey stopped at a fault: %s\n", monkey.figures().faults.front().c_str());
      return 1;
    }
    return engine.exitCode();
  }

  int code = 0;
  if (!options.script.empty()) {
    // The script gets the same frame function, so frames it runs count toward --frames. If it runs
    // 100 of --frames 300, the loop below runs the other 200. Screenshots are offered only when
    // there is a window.
    ScriptRunner::Context ctx{engine, frame, {}};
    if (window)
      ctx.screenshot = [&engine](const std::string& path, std::string* err) {
        return engine.GetModule<Renderer>().Screenshot(path, err);
      };
    ScriptRunner runner(ctx);
    code = runner.RunFile(options.script);
    if (code != 0) return code;
    // A script ends the run when it quits, or when it ends and no frame count was asked for.
    if (runner.quit || options.frames < 0) return engine.exitCode();
  }
  while (!engine.quitRequested()) {
    // With a window the step is as long as the pacing reports; headless, it is a fixed 1/60 s that
    // does not depend on the machine's speed.
    float dt = window ? window->PaceFrame() : 1.0f / 60.0f;
    frame(dt);
  }
  return code != 0 ? code : engine.exitCode();
}

// Drops argv[0], the program's name, so `argc` must be at least 1. Usage goes to standard output
// when asked for, but to standard error after a bad flag, with exit code 2.
int Application::Main(int argc, char** argv, const StartHook& onStart) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = Parse(args, &error);
  if (!options) {
    std::fprintf(stderr, "vigilia: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }
  return Run(*options, onStart);
}

}  // namespace engine
