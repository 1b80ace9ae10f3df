/*
 * Runs plain-text scripts against a live engine, one command per line. Text from a file or string
 * is cut into lines, each line into words, variables are filled in, and the first word picks a
 * handler from a command table that every runner in the process shares. Handlers get the runner
 * itself, so they can step frames, look up objects and components, and read or write fields as
 * JSON through textual addresses. Failures travel back as a false result plus an error string,
 * which must be empty when a line starts, and the outermost call logs it with a one-based line
 * number.
 */
#include "platform/app/ScriptRunner.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/NumberParser.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

std::map<std::string, ScriptRunner::CommandInfo>& Table() {
  // Built on the first call, so code that registers commands during static initialization works
  // whatever order the translation units start in.
  static std::map<std::string, ScriptRunner::CommandInfo> table;
  return table;
}

/// Names objects by path in gets and dumps.
struct PathNames : WriteContext {
  Json NameOf(GameObject* o) override { return o ? Json(o->Path()) : Json(nullptr); }
};

/// Resolves object paths in set values.
struct PathRefs : ReadContext {
  const ScriptRunner& runner;
  explicit PathRefs(const ScriptRunner& r) : runner(r) {}
  GameObject* ResolveObject(const std::string& key) override {
    // The lookup's message is dropped: a path that matches nothing simply resolves to null.
    std::string ignored;
    return runner.FindObject(key, &ignored);
  }
};

// Searches depth first, testing a parent before its children and siblings in order. An object
// being destroyed hides its whole subtree.
GameObject* FirstNamed(GameObject* o, const std::string& name) {
  if (o->IsBeingDestroyed()) return nullptr;
  if (o->name == name) return o;
  for (Transform* c : o->transform().children())
    if (GameObject* found = FirstNamed(c->gameObject(), name)) return found;
  return nullptr;
}

/// The component, the field and the path inside the field's value that an address names.
struct FieldTarget {
  // Stays null when the address names the object itself, so use holder to reach the owner of a
  // field.
  Component* component = nullptr;
  void* holder = nullptr;            // the component, or the object for PATH:GameObject.field
  const FieldInfo* field = nullptr;  // null for the component's enabled flag
  FieldPath path;
};

// Splits an address at its last colon and at the first '.' or '[' after it. In "@12.3:Lamp.color"
// the dot inside the handle is skipped because the search starts at the colon, giving "@12.3:Lamp"
// and "color". On success either field is set, or it is null and component is set, which means the
// enabled flag.
bool ResolveField(const ScriptRunner& runner, const std::string& address, FieldTarget* t, std::string* error) {
  size_t colon = address.rfind(':');
  size_t dot = colon == std::string::npos ? std::string::npos : address.find_first_of(".[", colon);
  if (dot == std::string::npos) {
    *error = "expected PATH:ClassName.field, found '" + address + "'";
    return false;
  }
  // A '.' is only a separator and is dropped, while a '[' belongs to the path and is kept for the
  // parser.
  if (!FieldPath::TryParse(std::string_view(address).substr(dot + (address[dot] == '.' ? 1 : 0)), &t->path, error))
    return false;
  const TypeInfo* type = nullptr;
  // The prefix ends right before the field, so this matches only when the class part is exactly
  // GameObject. Such an address goes to the object and skips the component search.
  if (std::string_view(address).substr(0, dot).ends_with(":GameObject")) {
    GameObject* o = runner.FindObject(address.substr(0, colon), error);
    if (!o) return false;
    t->holder = o;
    type = &GameObject::StaticType();
  } else {
    t->component = runner.FindComponent(address.substr(0, dot), error);
    if (!t->component) return false;
    // The flag is handled before the type's field table is consulted. Callers must test field for
    // null before using it or holder.
    if (t->path.field() == "enabled" && t->path.IsWholeField()) return true;
    t->holder = t->component;
    type = &t->component->Type();
  }
  t->field = type->FindField(t->path.field());
  if (!t->field) {
    *error = type->Name() + " has no field '" + t->path.field() + "'";
    return false;
  }
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Context context) : context_(std::move(context)) {
  print = [](const std::string& s) {
    // Writing by length keeps any zero bytes in the text, and the flush makes each line appear at
    // once even when stdout is a pipe.
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
}

// ---------------------------------------------------------------------------- the table

void ScriptRunner::RegisterCommand(const std::string& name, CommandInfo info) {
  if (info.usage.empty()) info.usage = name;
  // Registering a name again replaces the earlier command.
  Table()[name] = std::move(info);
}

// Builds the table entry from one help string. For the name "spawn", "NAME COUNT: makes objects"
// gives the usage "spawn NAME COUNT" and the summary "makes objects". Help without ": " is taken
// entirely as usage, and empty help leaves just the name. The argument limits keep the defaults of
// CommandInfo.
void ScriptRunner::RegisterCommand(const std::string& name, Command command, const std::string& help) {
  CommandInfo info;
  info.run = std::move(command);
  // "usage: what it does", as game modules write it; the part before ": " is the usage line.
  const size_t colon = help.find(": ");
  info.usage = help.substr(0, colon);
  if (colon != std::string::npos) info.summary = help.substr(colon + 2);
  if (info.usage.rfind(name, 0) != 0) info.usage = info.usage.empty() ? name : name + " " + info.usage;
  RegisterCommand(name, std::move(info));
}

const std::map<std::string, ScriptRunner::CommandInfo>& ScriptRunner::Commands() { return Table(); }

std::string ScriptRunner::HelpText() {
  size_t width = 0;
  for (auto& [name, info] : Table()) width = std::max(width, info.usage.size());
  std::string out;
  for (auto& [name, info] : Table()) {
    std::string line = "  " + info.usage;
    // width is the longest usage, so the subtraction cannot wrap below zero. With usages of 4 and
    // 10 characters, the shorter gets 8 spaces and both summaries start in the same column.
    if (!info.summary.empty()) line += std::string(width + 2 - info.usage.size(), ' ') + info.summary;
    out += line + "\n";
  }
  return out;
}

// ---------------------------------------------------------------------------- running

std::vector<std::string> ScriptRunner::Split(const std::string& line, std::string* error) {
  // A word that starts with a double quote runs to the closing quote (spaces and '#' kept);
  // quotes inside a word are plain characters, so JSON such as {"a":1} stays whole.
  std::vector<std::string> words;
  // have records that a word has begun even if cur is still empty, which is how "" becomes an
  // empty word instead of vanishing. It also limits the special meaning of a quote or '#' to the
  // start of a word: a#b is one word.
  std::string cur;
  bool inQuote = false, have = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inQuote) {
      // Closing the quote does not end the word; it runs on to the next blank, so "a b"c gives the
      // single word a bc. A backslash is an escape only inside quotes.
      if (c == '"') inQuote = false;
      else if (c == '\\' && i + 1 < line.size()) cur += line[++i];
      else cur += c;
    } else if (c == '"' && !have) {
      inQuote = true;
      have = true;
    } else if (c == '#' && !have) {
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (have) words.push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  // The words are still returned with the error, and callers that pass null for it just get the
  // words.
  if (inQuote && error) *error = "unclosed quote";
  if (have) words.push_back(cur);
  return words;
}

bool ScriptRunner::IsVariableName(const std::string& name) {
  // The cast matters because the character tests are undefined for negative char values, which
  // bytes outside ASCII can produce.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Replaces each $name with the variable's text. It works on words that are already split, so a
// value with spaces stays in one word and the word count never changes. On failure, words before
// the faulty one may already be replaced.
bool ScriptRunner::Substitute(std::vector<std::string>* words, std::string* error) const {
  for (std::string& w : *words) {
    if (w.find('$') == std::string::npos) continue;
    std::string out;
    for (size_t i = 0; i < w.size(); ++i) {
      if (w[i] != '$') {
        out += w[i];
        continue;
      }
      // The name is the longest run of letters, digits and underscores: $a_b looks up a_b, not a,
      // while $a/b looks up a.
      size_t j = i + 1;
      while (j < w.size() && (std::isalnum(static_cast<unsigned char>(w[j])) || w[j] == '_')) ++j;
      const std::string name = w.substr(i + 1, j - i - 1);
      auto it = variables_.find(name);
      if (!IsVariableName(name) || it == variables_.end()) {
        *error = name.empty() ? "a '$' with no variable name after it in '" + w + "'"
                              : "no variable $" + name + " (let sets one)";
        return false;
      }
      // The value goes straight to the output and is not scanned again, so a '$' inside it stays
      // as text.
      out += it->second;
      i = j - 1;
    }
    w = std::move(out);
  }
  return true;
}

// Expects an empty error on entry, because leftover text would be read as a failure of the split.
// Blank and comment lines succeed without doing anything.
bool ScriptRunner::RunLine(const std::string& line, std::string* error) {
  std::vector<std::string> w = Split(line, error);
  if (!error->empty()) return false;
  if (w.empty()) return true;
  // The lookup comes before substitution, so a variable cannot supply the command name.
  auto it = Table().find(w[0]);
  if (it == Table().end()) {
    *error = "unknown command '" + w[0] + "' (vigilia --help lists them)";
    return false;
  }
  if (!Substitute(&w, error)) return false;
  const CommandInfo& info = it->second;
  std::vector<std::string> args(w.begin() + 1, w.end());
  // Both limits are inclusive and do not count the command word.
  if (args.size() < info.minArgs || args.size() > info.maxArgs) {
    *error = std::string(args.size() < info.minArgs ? "too few" : "too many") + " words; usage: " + info.usage;
    return false;
  }
  return info.run(*this, args, error);
}

namespace {
// Sees the line before substitution, as the command lookup does. A split error is ignored here
// because RunLine reports it when the line is run.
std::string FirstWord(const std::string& line) {
  std::string ignored;
  std::vector<std::string> w = ScriptRunner::Split(line, &ignored);
  return w.empty() ? std::string() : w[0];
}
}  // namespace

// Runs the lines in [begin, end) and stops at the first failure. Indexes refer to the whole script
// even when RunRetry calls this for an inner block, so failedLine names the right line at any
// nesting depth. A requested quit ends the run early but still counts as success.
bool ScriptRunner::RunLines(const std::vector<std::string>& lines, size_t begin, size_t end, const std::string& label,
                            size_t* failedLine, std::string* error) {
  for (size_t i = begin; i < end; ++i) {
    *failedLine = i;
    if (lines[i].size() > kMaxLineLength) {
      *error = "line of " + std::to_string(lines[i].size()) + " characters; a line holds at most " +
               std::to_string(kMaxLineLength);
      return false;
    }
    const std::string first = FirstWord(lines[i]);
    // The end-retry of an open block is jumped over below, so one met here has no partner.
    if (first == "end-retry") {
      *error = "end-retry with no retry open before it";
      return false;
    }
    if (first == "retry") {
      size_t close = i + 1;
      // Counts nesting to find the matching end. For retry, retry, end-retry, end-retry the depth
      // goes 1, 2, 1, 0, so the outer block closes at the last line.
      for (int depth = 1; close < end; ++close) {
        const std::string w = FirstWord(lines[close]);
        depth += w == "retry" ? 1 : w == "end-retry" ? -1 : 0;
        if (depth == 0) break;
      }
      if (close >= end) {
        *error = "retry with no end-retry after it";
        return false;
      }
      if (!RunRetry(lines, i, close, label, failedLine, error)) return false;
      // The loop's own increment then steps past end-retry.
      i = close;
    } else if (!RunLine(lines[i], error)) {
      return false;
    }
    if (quit || context_.engine.quitRequested()) break;
  }
  return true;
}

// Runs the block between at and close, and again after a failure, but only if the watched field
// changed during that attempt. TIMES counts the repeats, not the runs: a value of 2 allows three
// runs. When the field did not change, the block's own error is passed on as it is.
bool ScriptRunner::RunRetry(const std::vector<std::string>& lines, size_t at, size_t close, const std::string& label,
                            size_t* failedLine, std::string* error) {
  std::vector<std::string> w = Split(lines[at], error);
  if (!error->empty() || !Substitute(&w, error)) return false;
  if (w.size() != 3) {
    *error = "usage: " + Table()["retry"].usage;
    return false;
  }
  int times = 0;
  if (!WholeNumber(w[1], "retry's TIMES", 1, 100, &times, error)) return false;
  const std::string& field = w[2];
  for (int attempt = 0;; ++attempt) {
    // Read afresh for each attempt, so the comparison covers the latest run and not the whole
    // series.
    Json before;
    if (!GetField(field, &before, error)) return false;
    if (RunLines(lines, at + 1, close, label, failedLine, error)) return true;
    if (quit || context_.engine.quitRequested()) return false;
    Json after;
    // A separate string keeps a failed read from overwriting the error that made the block fail.
    std::string unread;
    if (!GetField(field, &after, &unread) || after == before) return false;
    const std::string change = field + " went from " + before.dump() + " to " + after.dump() + " during the block";
    if (attempt == times) {
      *error += " (" + change + ", and it has run " + std::to_string(times + 1) + " times)";
      return false;
    }
    Log::Info(label + ":" + std::to_string(*failedLine + 1) + ": " + *error + "; " + change +
              ", so it runs again from line " + std::to_string(at + 2) + " (" + std::to_string(attempt + 1) + " of " +
              std::to_string(times) + ")");
    // Needed before the next attempt, since RunLine takes any text left here as a failure.
    error->clear();
  }
}

// Returns 0 when the script succeeds and 1 when a line fails; RunFile adds 2 for a script that
// could not be read. Lines are cut at '\n', and the '\r' of a Windows line ending is dropped by
// Split as a blank.
int ScriptRunner::RunText(const std::string& text, const std::string& label) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  size_t failed = 0;
  std::string error;
  if (RunLines(lines, 0, lines.size(), label, &failed, &error)) return 0;
  Log::Error(label + ":" + std::to_string(failed + 1) + ": " + error);
  return 1;
}

int ScriptRunner::RunFile(const std::string& path) {
  // A device (/dev/zero), a fifo or a directory is not a script: reading one would never end
  // or give nothing.
  std::error_code ec;
  // Checked before opening, because merely opening a fifo can block.
  const auto status = std::filesystem::status(path, ec);
  std::string why;
  if (ec || !std::filesystem::exists(status)) why = "there is no such file";
  else if (!std::filesystem::is_regular_file(status)) why = "it is not a plain file";
  else if (auto size = std::filesystem::file_size(path, ec); ec || size > kMaxScriptBytes)
    why = ec ? ec.message() : "it holds " + std::to_string(size) + " bytes; a script holds at most " +
                                  std::to_string(kMaxScriptBytes);
  std::optional<std::string> text;
  if (why.empty()) {
    // Read no more than the limit allows, should the file grow after the size was taken.
    std::ifstream in(path, std::ios::binary);
    // The one extra byte tells a file of exactly the limit, which is accepted, from one that has
    // grown past it.
    std::string bytes(kMaxScriptBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    // A file shorter than the buffer sets the stream's eof and fail bits as a matter of course, so
    // only bad() is taken as a read error.
    if (in.bad() || !in.is_open()) why = "it cannot be read";
    else if (bytes.size() > kMaxScriptBytes) why = "it grew past " + std::to_string(kMaxScriptBytes) + " bytes";
    else text = std::move(bytes);
  }
  if (!text) {
    Log::Error("Cannot run the script " + path + ": " + why);
    return 2;
  }
  return RunText(*text, path);
}

void ScriptRunner::StepFrames(int frames) {
  // The quit request is tested before each frame, so fewer frames than asked may run.
  for (int i = 0; i < frames && !context_.engine.quitRequested(); ++i) context_.stepFrame(frameTime);
}

void ScriptRunner::StepSeconds(float seconds) {
  // Rounds up to whole frames, with a small slack for floating-point error. A quotient of 60.00001
  // gives 60 frames and not 61, while 2.5 gives 3.
  int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4));
  StepFrames(frames);
}

// ---------------------------------------------------------------------------- names

std::string ScriptRunner::Handle(const GameObject& o) {
  return "@" + std::to_string(o.Id().index) + "." + std::to_string(o.Id().generation);
}

GameObject* ScriptRunner::FindObject(const std::string& path, std::string* error) const {
  GameObject* o = nullptr;
  if (path.rfind('@', 0) == 0) {
    // A handle kept by let: the same object wherever it has moved since.
    unsigned index = 0, generation = 0;
    char end = 0;
    // The trailing %c catches leftover characters: "@12.3" fills two values and passes, while
    // "@12.3x" fills three and is refused.
    if (std::sscanf(path.c_str(), "@%u.%u%c", &index, &generation, &end) == 2) {
      o = dynamic_cast<GameObject*>(Object::Resolve(ObjectId{index, generation}));
      if (o && o->IsBeingDestroyed()) o = nullptr;
    }
  } else if (path.rfind("**/", 0) == 0) {
    const std::string rest = path.substr(3);
    const size_t slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    for (Scene* s : context_.engine.scenes().loadedScenes()) {
      for (GameObject* r : s->roots())
        if ((o = FirstNamed(r, name))) break;
      if (o) break;
    }
    if (o && slash != std::string::npos) {
      Transform* t = o->transform().Find(rest.substr(slash + 1));
      o = t ? t->gameObject() : nullptr;
    }
    // Rejects an empty name, which would otherwise match an object whose own name is empty.
    if (name.empty()) o = nullptr;
  } else {
    o = context_.engine.scenes().FindByPath(path);
  }
  if (!o && error) *error = "no object '" + path + "' in the loaded scenes";
  return o;
}

// Walks each component's type up through its bases, so naming a base class finds a derived
// component. With several matches, the first in the object's component order wins.
Component* ScriptRunner::FindComponent(const std::string& address, std::string* error) const {
  size_t colon = address.rfind(':');
  if (colon == std::string::npos) {
    *error = "expected PATH:ClassName, found '" + address + "'";
    return nullptr;
  }
  GameObject* o = FindObject(address.substr(0, colon), error);
  if (!o) return nullptr;
  std::string cls = address.substr(colon + 1);
  for (Component* c : o->Components())
    for (const TypeInfo* t = &c->Type(); t; t = t->Base())
      if (t->Name() == cls) return c;
  *error = "object '" + o->Path() + "' has no " + cls;
  return nullptr;
}

bool ScriptRunner::GetField(const std::string& address, Json* out, std::string* error) const {
  FieldTarget t;
  if (!ResolveField(*this, address, &t, error)) return false;
  if (!t.field) {
    *out = t.component->enabled();
    return true;
  }
  // The whole field is turned into JSON first, and the path then picks a part of that copy.
  Json whole = GetFieldJson(*t.field, t.holder);
  Json* part = t.path.Find(whole, error);
  if (!part) return false;
  *out = *part;
  return true;
}

// Changes a field by a round trip: write it out as JSON, replace the addressed part, then read the
// whole value back. Setting the middle number of a field held as [1,2,3] to 5 therefore reads back
// [1,5,3], and the neighbours keep their values.
bool ScriptRunner::SetField(const std::string& address, const std::string& value, std::string* error) {
  FieldTarget t;
  if (!ResolveField(*this, address, &t, error)) return false;
  Json v = ParseValue(value);
  if (!t.field) {
    // ParseValue yields a boolean only for the words true and false, so 1 or 0 is refused.
    if (!v.is_boolean()) {
      *error = "enabled takes true or false";
      return false;
    }
    t.component->SetEnabled(v.get<bool>());
    return true;
  }
  Json whole = GetFieldJson(*t.field, t.holder);
  Json* part = t.path.Find(whole, error);
  if (!part) return false;
  *part = v;
  PathRefs refs(*this);
  // Readers report unsuitable values by throwing; the exception becomes an ordinary script error
  // with the address in front.
  try {
    t.field->read(t.holder, whole, refs);
  } catch (const std::exception& e) {
    *error = address + ": " + e.what();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------- values

Json ScriptRunner::GetFieldJson(const FieldInfo& field, const void* holder) {
  PathNames names;
  return field.write(holder, names);
}

// Takes the word as JSON if it parses, otherwise as a plain string: 12 is a number, Lamp a string.
// Split has removed the outer quotes by now, so a quoted "12" is still a number; writing "\"12\""
// keeps the inner quotes and gives a string.
Json ScriptRunner::ParseValue(const std::string& word) {
  Json j = Json::parse(word, nullptr, false);
  if (j.is_discarded()) return word;
  return j;
}

bool ScriptRunner::Number(const std::string& word, const std::string& what, double lo, double hi, double* out,
                          std::string* error) {
  double v = 0;
  // Both bounds are allowed values, and out is left untouched on failure.
  if (!NumberParser::TryParse(word, &v) || v < lo || v > hi) {
    std::ostringstream range;
    range << " from " << lo << " to " << hi;
    *error = what + " takes a number" + range.str() + ", found '" + word + "'";
    return false;
  }
  *out = v;
  return true;
}

bool ScriptRunner::Number(const std::string& word, const std::string& what, double lo, double hi, float* out,
                          std::string* error) {
  // The range is checked in double precision, before the value is narrowed to float.
  double v = 0;
  if (!Number(word, what, lo, hi, &v, error)) return false;
  *out = static_cast<float>(v);
  return true;
}

// The result is narrowed to int, so lo and hi must themselves fit in an int.
bool ScriptRunner::WholeNumber(const std::string& word, const std::string& what, long long lo, long long hi, int* out,
                               std::string* error) {
  long long v = 0;
  if (!NumberParser::TryParseWhole(word, lo, hi, &v)) {
    *error = what + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found '" +
             word + "'";
    return false;
  }
  *out = static_cast<int>(v);
  return true;
}

bool ScriptRunner::Vector(const std::string& word, const std::string& what, Vec3* out, std::string* error) {
  std::string_view s = word;
  // Brackets are optional, and only a matching pair is removed. The size test keeps a lone "["
  // from being treated as both ends.
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
  Vec3 v{0};
  int n = 0;
  for (;;) {
    size_t comma = s.find(',');
    std::string part(s.substr(0, comma));
    double d = 0;
    // Testing n first stops a fourth part from being written past the end of the vector.
    if (n == 3 || !NumberParser::TryParse(part, &d) || std::abs(d) > 1e9) {
      *error = what + " takes three numbers written X,Y,Z, found '" + word + "'";
      return false;
    }
    v[n++] = static_cast<float>(d);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  // Catches too few parts: "1,2" leaves the loop with n at 2.
  if (n != 3) {
    *error = what + " takes three numbers written X,Y,Z, found '" + word + "'";
    return false;
  }
  *out = v;
  return true;
}

}  // namespace engine
