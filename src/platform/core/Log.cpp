/*
 * Drops lines below a minimum level and sends the rest to standard error, when echo is on, and to
 * the installed sinks. The level, echo switch, sinks and id counter sit in one process-wide state
 * built on first use, when the environment may set the starting level; a later SetMinimumLevel
 * overrides that.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace engine {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Info;
  bool echo = true;
  int nextId = 1;
  std::map<int, Log::Sink> sinks;
  LogState() {
    const char* env = std::getenv("VIGILIA_LOG");
    // An unknown name leaves the minimum at Info. TryParseLevel must not call State(), because the
    // state is still being constructed here.
    if (env) Log::TryParseLevel(env, &minimum);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (level < s.minimum) return;
  // The view need not end in a null byte, so its length goes along with it.
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  // Sinks get the line without its prefix, in ascending id order, even when echo is off.
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

bool Log::TryParseLevel(std::string_view name, LogLevel* level) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"error", LogLevel::Error}};
  for (auto& [text, value] : kNames)
    if (name == text) {
      *level = value;
      return true;
    }
  return false;
}
LogLevel Log::MinimumLevel() { return State().minimum; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
