// Catches the log lines a test provokes, keeps the console quiet meanwhile, and lets the test
// look at what was said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace test {

/// From construction to Stop() (or destruction) every log line is kept and not echoed.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetEcho(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { Stop(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Stops catching and echoes again; the lines caught so far stay.
  void Stop() {
    if (!sink_) return;
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEcho(true);
    sink_ = 0;
  }

  /// Forgets the lines caught so far.
  void Clear() {
    lines.clear();
    errors.clear();
  }

  /// True when some error line contains every one of `parts`.
  template <class... Parts>
  bool HasError(const Parts&... parts) const {
    for (const std::string& e : errors)
      if ((... && (e.find(parts) != std::string::npos))) return true;
    return false;
  }

  /// Every line, errors included, in the order logged.
  std::vector<std::string> lines;
  /// The error lines only.
  std::vector<std::string> errors;

 private:
  int sink_ = 0;
};

}  // namespace test
