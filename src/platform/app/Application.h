// The vigilia command line: flags, the window or headless main loop, and scripted runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

class Engine;

class Application {
 public:
  struct Options {
    bool help = false;
    bool headless = false;
    std::string scene;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    long frames = -1;  // stop after this many frames; -1: run until quit
    std::string script;
    double monkeySeconds = 0;  // --monkey: seconds of random play; 0: none
    std::string monkeyKnown;   // --monkey-known: a file of error texts that do not stop it
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::optional<LogLevel> logLevel;  // --log; else the log's own default
  };

  /// Parses argv. On a bad flag returns nothing and fills `error`.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
  /// The longest run --frames asks for: about a year at 60 frames a second.
  static constexpr long long kMaxFrames = 2'000'000'000;
  /// The longest monkey run: a day of game time.
  static constexpr double kMaxMonkeySeconds = 86400;
  /// Whether `dir` is, or can be made, a directory the game can write to; fills `error`.
  static bool CheckDataDirectory(const std::string& dir, std::string* error);

  /// Called once the first scene is loaded, before the first frame and the script: the program
  /// puts in place what every run needs, whatever scene it starts at.
  using StartHook = std::function<void(Engine&)>;

  /// Runs the game with the given options; returns the process exit code.
  static int Run(const Options& options, const StartHook& onStart = {});
  /// The whole program: parse, run, exit code (2 for a bad flag).
  static int Main(int argc, char** argv, const StartHook& onStart = {});
};

}  // namespace engine
