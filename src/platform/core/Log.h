// The diagnostic log: plain-text lines at debug, information and error level.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Error = 2 };

/// Process-wide diagnostic log. Lines go to standard error and to any installed sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view line);
  static void Info(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  /// Lines below this level are dropped (Info by default; VIGILIA_LOG=debug lowers it).
  static void SetMinimumLevel(LogLevel level);
  /// "debug", "info" or "error" (as --log and VIGILIA_LOG spell them).
  static bool TryParseLevel(std::string_view name, LogLevel* level);
  static LogLevel MinimumLevel();
  /// Also send every line to `sink` (tests capture lines this way). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Stop echoing to standard error (tests that expect errors keep their output quiet).
  static void SetEcho(bool echo);
};

}  // namespace engine
