// The line-based command language that drives a run: wait, load, get, set, call, expect, dump,
// screenshot, quit, and whatever commands the game adds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace engine {

class Component;
class Engine;
class GameObject;
struct FieldInfo;

/// A line is words separated by spaces (a word that starts with a double quote keeps spaces up
/// to its closing quote); a word that starts with # begins a
/// comment. Objects are named by their path of names from the scene root ("Casa/Cocina/Puerta"),
/// components by PATH:ClassName, fields by PATH:ClassName.field (nested as .field.sub and
/// .field[3]). A failing line stops the run with its line number.
class ScriptRunner {
 public:
  struct Context {
    Engine& engine;
    /// Advances one frame the way the application does (window, rendering) with this dt.
    std::function<void(float dt)> stepFrame;
    /// Writes the picture on screen to a PNG file; empty when there is no renderer.
    std::function<bool(const std::string& path, std::string* error)> screenshot;
  };
  /// A command gets its words after the command name; it returns false and fills `error` to
  /// fail the run.
  using Command = std::function<bool(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error)>;

  explicit ScriptRunner(Context context);

  /// Adds a command to every runner made from now on (the game adds its own at start-up).
  static void RegisterCommand(const std::string& name, Command command, const std::string& help = "");
  static const std::map<std::string, std::string>& CommandHelp();

  /// Runs a whole script. Returns the exit code: 0 when every line held.
  int RunFile(const std::string& path);
  int RunText(const std::string& text, const std::string& label);
  /// Runs one line (tests). Fills `error` on failure.
  bool RunLine(const std::string& line, std::string* error);

  /// Splits a line into words, honouring double quotes. Fills `error` for an unclosed quote.
  static std::vector<std::string> Split(const std::string& line, std::string* error);

  Context& context() { return context_; }
  /// Frame time used by wait and frames (1/60 s).
  float frameTime = 1.0f / 60.0f;
  /// Where get, dump and echo print (standard output by default).
  std::function<void(const std::string&)> print;

  // Helpers for commands.
  GameObject* FindObject(const std::string& path, std::string* error) const;
  Component* FindComponent(const std::string& address, std::string* error) const;
  /// Reads PATH:Class.field[.sub|[n]]... as JSON.
  bool GetField(const std::string& address, Json* out, std::string* error) const;
  bool SetField(const std::string& address, const std::string& value, std::string* error);
  /// A word as JSON: numbers, true/false/null, arrays and objects as written; anything else is
  /// a string.
  static Json ParseValue(const std::string& word);
  /// Advances `frames` frames.
  void StepFrames(int frames);
  void StepSeconds(float seconds);
  bool quit = false;

 private:
  Context context_;
  std::map<int, Vec2> fingerAt_;  // fingers held by press, where they are now
};

}  // namespace engine
