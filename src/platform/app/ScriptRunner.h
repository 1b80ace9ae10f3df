// The line-based command language that drives a run: one table of commands, the engine's own
// and the game's, and the helpers commands use to name objects, fields and numbers.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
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
/// to its closing quote); a word that starts with # begins a comment. Objects are named by
/// their path of names from the scene root ("Casa/Cocina/Puerta") or, with a leading "**/", by
/// the first object of that name anywhere ("**/Puerta"); components by PATH:ClassName, fields
/// by PATH:ClassName.field (nested as .field.sub and .field[3]). A failing line stops the run
/// with its line number.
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

  static constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();
  /// One entry of the command table.
  struct CommandInfo {
    Command run;
    /// The command as written, with its arguments: "wait SECONDS".
    std::string usage;
    /// What it does, in a few words.
    std::string summary;
    /// Lines with fewer or more words after the command fail with the usage line.
    size_t minArgs = 0;
    size_t maxArgs = kAnyCount;
  };

  explicit ScriptRunner(Context context);

  /// Adds a command to the table every runner reads (engine and game modules add theirs at
  /// start-up). A name registered twice keeps the later command.
  static void RegisterCommand(const std::string& name, CommandInfo info);
  /// The short form: any number of arguments; `help` is "usage line: what it does", as --help
  /// shows it.
  static void RegisterCommand(const std::string& name, Command command, const std::string& help = "");
  static const std::map<std::string, CommandInfo>& Commands();
  /// Every command with its usage line, one a line, for --help.
  static std::string HelpText();

  /// Runs a whole script. Returns the exit code: 0 when every line held, 1 when one failed,
  /// 2 when the file cannot be run (missing, not a plain file, too large).
  int RunFile(const std::string& path);
  int RunText(const std::string& text, const std::string& label);
  /// Runs one line (tests). Fills `error` on failure. `$NAME` in a word is replaced by the
  /// variable's value first.
  bool RunLine(const std::string& line, std::string* error);

  /// Script variables: `let` sets one, `$NAME` in any later word reads it.
  void SetVariable(const std::string& name, const std::string& value) { variables_[name] = value; }
  /// The words with every `$NAME` replaced; fills `error` for a name no `let` has set.
  bool Substitute(std::vector<std::string>* words, std::string* error) const;
  static bool IsVariableName(const std::string& name);

  /// Scripts are small text files; anything larger is not one.
  static constexpr size_t kMaxScriptBytes = 4u << 20;
  static constexpr size_t kMaxLineLength = 4096;

  /// Splits a line into words, honouring double quotes. Fills `error` for an unclosed quote.
  static std::vector<std::string> Split(const std::string& line, std::string* error);

  Context& context() { return context_; }
  Engine& engine() { return context_.engine; }
  /// Frame time used by wait and frames (1/60 s).
  float frameTime = 1.0f / 60.0f;
  /// Where get, dump and echo print (standard output by default).
  std::function<void(const std::string&)> print;

  // Helpers for commands.
  /// An object by path, by "**/NAME[/rest]" for the first object of that name anywhere, or by
  /// a handle "@N.G" that names one live object wherever it is.
  GameObject* FindObject(const std::string& path, std::string* error) const;
  /// The handle FindObject takes for this very object.
  static std::string Handle(const GameObject& o);
  Component* FindComponent(const std::string& address, std::string* error) const;
  /// Reads PATH:Class.field[.sub|[n]]... as JSON.
  bool GetField(const std::string& address, Json* out, std::string* error) const;
  bool SetField(const std::string& address, const std::string& value, std::string* error);
  /// A field's value as scripts show it, object references as their paths.
  static Json GetFieldJson(const FieldInfo& field, const void* holder);
  /// A word as JSON: numbers, true/false/null, arrays and objects as written; anything else is
  /// a string.
  static Json ParseValue(const std::string& word);
  /// A numeric argument in [lo, hi]; `what` names it in the error ("wait takes ...").
  static bool Number(const std::string& word, const std::string& what, double lo, double hi, double* out,
                     std::string* error);
  static bool Number(const std::string& word, const std::string& what, double lo, double hi, float* out,
                     std::string* error);
  static bool WholeNumber(const std::string& word, const std::string& what, long long lo, long long hi, int* out,
                          std::string* error);
  /// Three numbers written "X,Y,Z" or "[X,Y,Z]".
  static bool Vector(const std::string& word, const std::string& what, Vec3* out, std::string* error);

  /// Advances `frames` frames.
  void StepFrames(int frames);
  void StepSeconds(float seconds);
  bool quit = false;

  /// Fingers held by press, where they are now (for drag and release).
  std::map<int, Vec2>& heldFingers() { return fingerAt_; }

 private:
  /// Runs lines [begin, end) of a file, `retry` blocks included; on failure fills `failedLine`
  /// (0-based) and `error`.
  bool RunLines(const std::vector<std::string>& lines, size_t begin, size_t end, const std::string& label,
                size_t* failedLine, std::string* error);
  /// Runs the block of `retry TIMES FIELD` at `at`, whose end-retry is at `close`.
  bool RunRetry(const std::vector<std::string>& lines, size_t at, size_t close, const std::string& label,
                size_t* failedLine, std::string* error);

  Context context_;
  std::map<int, Vec2> fingerAt_;
  std::map<std::string, std::string> variables_;
};

}  // namespace engine
