#include "platform/app/ScriptRunner.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/Component.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiModule.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, ScriptRunner::Command> commands;
  std::map<std::string, std::string> help;
};

Registry& Reg() {
  static Registry r;
  return r;
}

/// Names objects by path in dumps and gets.
struct PathNames : WriteContext {
  Json NameOf(GameObject* o) override { return o ? Json(o->Path()) : Json(nullptr); }
};

/// Resolves object paths in set values.
struct PathRefs : ReadContext {
  const ScriptRunner& runner;
  explicit PathRefs(const ScriptRunner& r) : runner(r) {}
  GameObject* ResolveObject(const std::string& key) override {
    std::string ignored;
    return runner.FindObject(key, &ignored);
  }
};

/// Splits "field.sub[3].x" into JSON pointer steps.
bool PathSteps(const std::string& path, std::vector<std::string>* steps, std::string* error) {
  std::string cur;
  for (size_t i = 0; i < path.size(); ++i) {
    char c = path[i];
    if (c == '.') {
      if (!cur.empty()) steps->push_back(cur);
      cur.clear();
    } else if (c == '[') {
      if (!cur.empty()) steps->push_back(cur);
      cur.clear();
      size_t close = path.find(']', i);
      if (close == std::string::npos) {
        *error = "unclosed '[' in '" + path + "'";
        return false;
      }
      steps->push_back(path.substr(i + 1, close - i - 1));
      i = close;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) steps->push_back(cur);
  return true;
}

Json* Walk(Json& root, const std::vector<std::string>& steps, size_t from, std::string* error) {
  Json* cur = &root;
  for (size_t i = from; i < steps.size(); ++i) {
    const std::string& s = steps[i];
    if (cur->is_array()) {
      char* end = nullptr;
      long idx = std::strtol(s.c_str(), &end, 10);
      if (*end || idx < 0 || static_cast<size_t>(idx) >= cur->size()) {
        *error = "no element [" + s + "] (the array has " + std::to_string(cur->size()) + ")";
        return nullptr;
      }
      cur = &(*cur)[static_cast<size_t>(idx)];
    } else if (cur->is_object()) {
      if (!cur->contains(s)) {
        *error = "no member '" + s + "'";
        return nullptr;
      }
      cur = &(*cur)[s];
    } else {
      *error = "'" + s + "' goes inside a value that has no parts";
      return nullptr;
    }
  }
  return cur;
}

bool JsonEqual(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= 1e-4 * std::max(1.0, std::abs(b.get<double>()));
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonEqual(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key()) || !JsonEqual(a[it.key()], it.value())) return false;
    return true;
  }
  return a == b;
}

Json DumpObject(GameObject* o) {
  PathNames names;
  Json j = Json::object();
  j["name"] = o->name;
  j["tag"] = o->tag;
  j["layer"] = o->layer();
  j["active"] = o->activeSelf();
  const Transform& t = o->transform();
  j["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
  Vec3 e = t.localEulerAngles();
  j["rotation"] = {e.x, e.y, e.z};
  j["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
  Json comps = Json::array();
  for (Component* c : o->Components()) {
    Json cj = Json::object();
    cj["type"] = c->Type().Name();
    cj["enabled"] = c->enabled();
    for (const FieldInfo* f : c->Type().AllFields()) cj[f->name] = f->write(c, names);
    comps.push_back(cj);
  }
  j["components"] = comps;
  Json kids = Json::array();
  for (Transform* ch : t.children()) kids.push_back(DumpObject(ch->gameObject()));
  if (!kids.empty()) j["children"] = kids;
  return j;
}

}  // namespace

ScriptRunner::ScriptRunner(Context context) : context_(std::move(context)) {
  print = [](const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
}

void ScriptRunner::RegisterCommand(const std::string& name, Command command, const std::string& help) {
  Reg().commands[name] = std::move(command);
  Reg().help[name] = help;
}

const std::map<std::string, std::string>& ScriptRunner::CommandHelp() { return Reg().help; }

std::vector<std::string> ScriptRunner::Split(const std::string& line, std::string* error) {
  // A word that starts with a double quote runs to the closing quote (spaces and '#' kept);
  // quotes inside a word are plain characters, so JSON such as {"a":1} stays whole.
  std::vector<std::string> words;
  std::string cur;
  bool inQuote = false, have = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inQuote) {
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
  if (inQuote && error) *error = "unclosed quote";
  if (have) words.push_back(cur);
  return words;
}

Json ScriptRunner::ParseValue(const std::string& word) {
  Json j = Json::parse(word, nullptr, false);
  if (j.is_discarded()) return word;
  return j;
}

GameObject* ScriptRunner::FindObject(const std::string& path, std::string* error) const {
  GameObject* o = context_.engine.scenes().FindByPath(path);
  if (!o && error) *error = "no object '" + path + "' in the loaded scenes";
  return o;
}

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

namespace {
bool SplitFieldAddress(const std::string& address, std::string* comp, std::vector<std::string>* steps, std::string* error) {
  size_t colon = address.rfind(':');
  size_t dot = address.find_first_of(".[", colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || dot == std::string::npos) {
    *error = "expected PATH:ClassName.field, found '" + address + "'";
    return false;
  }
  *comp = address.substr(0, dot);
  return PathSteps(address.substr(dot), steps, error);
}
}  // namespace

namespace {
/// The component, the field and the path inside the field's value that an address names.
struct FieldTarget {
  Component* component = nullptr;
  const FieldInfo* field = nullptr;  // null for the component's enabled flag
  std::vector<std::string> steps;    // steps[0] is the field name
};
}  // namespace

static bool ResolveField(const ScriptRunner& runner, const std::string& address, FieldTarget* t, std::string* error) {
  std::string compAddress;
  if (!SplitFieldAddress(address, &compAddress, &t->steps, error)) return false;
  t->component = runner.FindComponent(compAddress, error);
  if (!t->component) return false;
  if (t->steps[0] == "enabled" && t->steps.size() == 1) return true;
  t->field = t->component->Type().FindField(t->steps[0]);
  if (!t->field) {
    *error = t->component->Type().Name() + " has no field '" + t->steps[0] + "'";
    return false;
  }
  return true;
}

bool ScriptRunner::GetField(const std::string& address, Json* out, std::string* error) const {
  FieldTarget t;
  if (!ResolveField(*this, address, &t, error)) return false;
  if (!t.field) {
    *out = t.component->enabled();
    return true;
  }
  PathNames names;
  Json whole = t.field->write(t.component, names);
  Json* part = Walk(whole, t.steps, 1, error);
  if (!part) return false;
  *out = *part;
  return true;
}

bool ScriptRunner::SetField(const std::string& address, const std::string& value, std::string* error) {
  FieldTarget t;
  if (!ResolveField(*this, address, &t, error)) return false;
  Json v = ParseValue(value);
  if (!t.field) {
    if (!v.is_boolean()) {
      *error = "enabled takes true or false";
      return false;
    }
    t.component->SetEnabled(v.get<bool>());
    return true;
  }
  PathNames names;
  Json whole = t.field->write(t.component, names);
  Json* part = Walk(whole, t.steps, 1, error);
  if (!part) return false;
  *part = v;
  PathRefs refs(*this);
  try {
    t.field->read(t.component, whole, refs);
  } catch (const FieldError& e) {
    *error = address + ": " + e.what();
    return false;
  }
  return true;
}

void ScriptRunner::StepFrames(int frames) {
  for (int i = 0; i < frames && !context_.engine.quitRequested(); ++i) context_.stepFrame(frameTime);
}

void ScriptRunner::StepSeconds(float seconds) {
  int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4));
  StepFrames(frames);
}

bool ScriptRunner::RunLine(const std::string& line, std::string* error) {
  std::vector<std::string> w = Split(line, error);
  if (!error->empty()) return false;
  if (w.empty()) return true;
  const std::string cmd = w[0];
  std::vector<std::string> args(w.begin() + 1, w.end());
  auto need = [&](size_t n, const char* usage) {
    if (args.size() < n) {
      *error = std::string("usage: ") + usage;
      return false;
    }
    return true;
  };
  Engine& engine = context_.engine;
  if (cmd == "wait") {
    if (!need(1, "wait SECONDS")) return false;
    char* end = nullptr;
    float s = std::strtof(args[0].c_str(), &end);
    // "nan", "inf" or an endless wait would make a frame count that does not fit.
    if (*end || end == args[0].c_str() || !(s >= 0) || s / frameTime > static_cast<float>(INT_MAX / 2)) {
      *error = "wait takes a number of seconds, found '" + args[0] + "'";
      return false;
    }
    StepSeconds(s);
    return true;
  }
  if (cmd == "frames") {
    if (!need(1, "frames N")) return false;
    char* end = nullptr;
    long n = std::strtol(args[0].c_str(), &end, 10);
    if (*end || end == args[0].c_str() || n < 0 || n > INT_MAX) {
      *error = "frames takes a whole number, found '" + args[0] + "'";
      return false;
    }
    StepFrames(static_cast<int>(n));
    return true;
  }
  if (cmd == "load") {
    if (!need(1, "load SCENE")) return false;
    std::string e;
    if (!engine.scenes().LoadScene(args[0], &e)) {
      *error = e;
      return false;
    }
    return true;
  }
  if (cmd == "get") {
    if (!need(1, "get PATH:Class.field")) return false;
    Json v;
    if (!GetField(args[0], &v, error)) return false;
    print(args[0] + " = " + v.dump());
    return true;
  }
  if (cmd == "set") {
    if (!need(2, "set PATH:Class.field VALUE")) return false;
    return SetField(args[0], args[1], error);
  }
  if (cmd == "expect") {
    if (!need(2, "expect PATH:Class.field VALUE")) return false;
    Json v;
    if (!GetField(args[0], &v, error)) return false;
    Json want = ParseValue(args[1]);
    if (!JsonEqual(v, want)) {
      *error = "expected " + args[0] + " to be " + want.dump() + ", found " + v.dump();
      return false;
    }
    return true;
  }
  if (cmd == "expect-scene") {
    if (!need(1, "expect-scene NAME")) return false;
    Scene* s = engine.scenes().activeScene();
    std::string name = s ? s->name() : "";
    if (name != args[0]) {
      *error = "expected scene " + args[0] + ", found " + (name.empty() ? "none" : name);
      return false;
    }
    return true;
  }
  if (cmd == "expect-object") {
    if (!need(1, "expect-object PATH [active|inactive|missing]")) return false;
    std::string state = args.size() > 1 ? args[1] : "active";
    GameObject* o = engine.scenes().FindByPath(args[0]);
    std::string found = !o ? "missing" : (o->activeInHierarchy() ? "active" : "inactive");
    if (state == "present" ? found == "missing" : found != state) {
      *error = "expected " + args[0] + " to be " + state + ", found " + found;
      return false;
    }
    return true;
  }
  if (cmd == "position") {
    if (!need(1, "position PATH")) return false;
    GameObject* o = FindObject(args[0], error);
    if (!o) return false;
    Vec3 p = o->transform().position();
    print(args[0] + " position = " + Json::array({p.x, p.y, p.z}).dump());
    return true;
  }
  if (cmd == "expect-position") {
    if (!need(4, "expect-position PATH X Y Z [TOLERANCE]  (an axis written _ is not checked)")) return false;
    GameObject* o = FindObject(args[0], error);
    if (!o) return false;
    float tolerance = args.size() > 4 ? std::strtof(args[4].c_str(), nullptr) : 0.01f;
    Vec3 p = o->transform().position();
    for (int i = 0; i < 3; ++i) {
      if (args[1 + i] == "_") continue;
      float want = std::strtof(args[1 + i].c_str(), nullptr);
      if (std::abs(p[i] - want) > tolerance) {
        *error = "expected " + args[0] + " at " + args[1] + " " + args[2] + " " + args[3] + " (within " +
                 std::to_string(tolerance) + "), found " + Json::array({p.x, p.y, p.z}).dump();
        return false;
      }
    }
    return true;
  }
  if (cmd == "call") {
    if (!need(2, "call PATH:Class Operation [ARGS]")) return false;
    Component* c = FindComponent(args[0], error);
    if (!c) return false;
    const OperationInfo* op = c->Type().FindOperation(args[1]);
    if (!op) {
      *error = c->Type().Name() + " has no operation '" + args[1] + "' open to scripts";
      return false;
    }
    std::vector<Json> values;
    for (size_t i = 2; i < args.size(); ++i) values.push_back(ParseValue(args[i]));
    if (values.size() != op->arity) {
      *error = args[1] + " takes " + std::to_string(op->arity) + " arguments, given " + std::to_string(values.size());
      return false;
    }
    try {
      Json result = op->call(c, values);
      if (!result.is_null()) print(args[0] + " " + args[1] + " = " + result.dump());
    } catch (const std::exception& e) {
      *error = args[1] + ": " + e.what();
      return false;
    }
    return true;
  }
  if (cmd == "dump") {
    Json out = Json::array();
    if (!args.empty()) {
      GameObject* o = FindObject(args[0], error);
      if (!o) return false;
      out = DumpObject(o);
    } else {
      for (Scene* s : engine.scenes().loadedScenes())
        for (GameObject* r : s->roots()) out.push_back(DumpObject(r));
    }
    print(out.dump(2));
    return true;
  }
  if (cmd == "screenshot") {
    if (!need(1, "screenshot FILE")) return false;
    if (!context_.screenshot) {
      *error = "screenshot needs a window (run without --headless)";
      return false;
    }
    return context_.screenshot(args[0], error);
  }
  if (cmd == "echo") {
    std::string s;
    for (auto& a : args) s += (s.empty() ? "" : " ") + a;
    print(s);
    return true;
  }
  if (cmd == "timescale") {
    if (!need(1, "timescale FACTOR")) return false;
    Time::SetTimeScale(std::strtof(args[0].c_str(), nullptr));
    return true;
  }
  if (cmd == "tap" || cmd == "press") {
    if (!need(1, "tap PATH | press PATH [FINGER]")) return false;
    GameObject* o = FindObject(args[0], error);
    if (!o) return false;
    UiModule& ui = engine.GetModule<UiModule>();
    ui.UpdateLayout();  // the scene may have changed since the frame began
    int finger = args.size() > 1 ? std::atoi(args[1].c_str()) : 9;
    GameObject* got = cmd == "tap" ? ui.Tap(o) : ui.PressAt(o, finger);
    if (cmd == "press")
      if (auto r = ui.ScreenRectOf(o)) fingerAt_[finger] = r->center();
    if (!got) {
      *error = "no finger reaches '" + args[0] + "' (hidden, covered or not on a canvas)";
      return false;
    }
    if (got != o && !got->transform().IsChildOf(&o->transform()) && !o->transform().IsChildOf(&got->transform())) {
      *error = "a finger on '" + args[0] + "' lands on '" + got->Path() + "' instead";
      return false;
    }
    return true;
  }
  if (cmd == "drag") {
    if (!need(3, "drag FINGER DX DY")) return false;
    int finger = std::atoi(args[0].c_str());
    auto it = fingerAt_.find(finger);
    if (it == fingerAt_.end()) {
      *error = "finger " + args[0] + " is not down (press it first)";
      return false;
    }
    it->second += Vec2(std::strtof(args[1].c_str(), nullptr), std::strtof(args[2].c_str(), nullptr));
    engine.GetModule<UiModule>().FingerMove(finger, it->second);
    return true;
  }
  if (cmd == "release") {
    int finger = args.empty() ? 9 : std::atoi(args[0].c_str());
    engine.GetModule<UiModule>().FingerUp(finger);
    fingerAt_.erase(finger);
    return true;
  }
  if (cmd == "key") {
    if (!need(2, "key NAME down|up")) return false;
    if (args[1] != "down" && args[1] != "up") {
      *error = "key takes down or up, not '" + args[1] + "'";
      return false;
    }
    Input::SetKey(args[0], args[1] == "down");
    return true;
  }
  if (cmd == "quit") {
    quit = true;
    return true;
  }
  auto it = Reg().commands.find(cmd);
  if (it == Reg().commands.end()) {
    *error = "unknown command '" + cmd + "'";
    return false;
  }
  return it->second(*this, args, error);
}

int ScriptRunner::RunText(const std::string& text, const std::string& label) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string error;
    if (!RunLine(line, &error)) {
      std::string msg = label + ":" + std::to_string(number) + ": " + error;
      Log::Error(msg);
      return 1;
    }
    if (quit || context_.engine.quitRequested()) break;
  }
  return 0;
}

int ScriptRunner::RunFile(const std::string& path) {
  auto text = DataDirectory::ReadFile(path);
  if (!text) {
    std::fprintf(stderr, "Cannot read the script %s\n", path.c_str());
    return 2;
  }
  return RunText(*text, path);
}

}  // namespace engine
