// The vigilia command line: flags, the window or headless main loop, and scripted runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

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
    int width = 1280, height = 720;
    bool fullscreen = false;
  };

  /// Parses argv. On a bad flag returns nothing and fills `error`.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();

  /// Runs the game with the given options; returns the process exit code.
  static int Run(const Options& options);
  /// The whole program: parse, run, exit code (2 for a bad flag).
  static int Main(int argc, char** argv);
};

}  // namespace engine
