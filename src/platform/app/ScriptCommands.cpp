// The engine's own script commands. They enter the command table when the program starts, the
// same table the game's commands join, so running a line and --help see them all alike.
#include <climits>
#include <cmath>

#include "platform/app/ScriptRunner.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Window.h"
#include "platform/ui/UiModule.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;
constexpr int kScriptFinger = 9;       // the finger press and release use when none is given
constexpr int kMaxScriptFinger = 999;  // below the module's own tap finger
constexpr double kFar = 1e9;           // no coordinate or distance in a scene comes near this

// Compares a live value, a, with the wanted one, b, descending into arrays and objects. The order
// of the two matters, since the tolerance for numbers is scaled by b.
bool JsonEqual(const Json& a, const Json& b) {
  // Whole and fractional numbers compare alike, so 1 equals 1.0. The allowed gap is 0.0001 while b
  // is at most 1 in size and grows with it after that: for a wanted 2000 it is 0.2, so 2000.15
  // passes and 2000.3 does not.
  if (a.is_number() && b.is_number())
    return std::abs(a.get<double>() - b.get<double>()) <= 1e-4 * std::max(1.0, std::abs(b.get<double>()));
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonEqual(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    // Equal sizes and every key of b found in a together mean that the key sets are the same;
    // without the size test, extra keys in a would go unnoticed.
    if (a.size() != b.size()) return false;
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key()) || !JsonEqual(a[it.key()], it.value())) return false;
    return true;
  }
  return a == b;
}

// Builds the JSON for one object and, by calling itself, for everything beneath it. Position,
// rotation and scale are the local ones, unlike the world position that the position command
// prints.
Json DumpObject(GameObject* o) {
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
    for (const FieldInfo* f : c->Type().AllFields()) cj[f->name] = ScriptRunner::GetFieldJson(*f, c);
    comps.push_back(cj);
  }
  j["components"] = comps;
  Json kids = Json::array();
  for (Transform* ch : t.children()) kids.push_back(DumpObject(ch->gameObject()));
  // An object without children gets no children key at all, so a reader of the dump must not count
  // on finding it.
  if (!kids.empty()) j["children"] = kids;
  return j;
}

std::string Vec3Text(const Vec3& v) { return Json::array({v.x, v.y, v.z}).dump(); }

/// To a tenth of a millimetre, so printed hits read the same from run to run and machine to machine.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4 + 0.0; }

/// "Default,Suelo" or "0,5" or "all": the layers a ray may hit.
bool LayerMask(const std::string& word, uint32_t* mask, std::string* error) {
  // This holds only when it is the whole word: inside a list, as in "all,0", it is looked up as a
  // layer name.
  if (word == "all") {
    *mask = Physics::kAllLayers;
    return true;
  }
  *mask = 0;
  size_t start = 0;
  for (;;) {
    size_t comma = word.find(',', start);
    std::string name = word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // A layer's name wins over its number; digits are tried only when no layer has that text as
    // its name. For "0,5", with no layers named so, the first pass sets bit 0 and the second bit
    // 5, which gives a mask of 33.
    int layer = ProjectSettings::NameToLayer(name);
    int number = -1;
    // The number's parse error is dropped, since the message below speaks of names and numbers
    // together.
    std::string ignored;
    if (layer < 0 && ScriptRunner::WholeNumber(name, "", 0, ProjectSettings::kLayerCount - 1, &number, &ignored))
      layer = number;
    if (layer < 0) {
      *error = "no layer '" + name + "' (layers are names of project.json or numbers 0 to 31, joined by commas)";
      return false;
    }
    *mask |= 1u << layer;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// ---------------------------------------------------------------------------- time and scenes

bool Wait(ScriptRunner& r, const Args& a, std::string* error) {
  // An endless wait would make a frame count that does not fit.
  const double longest = r.frameTime * (INT_MAX / 2.0);
  float s = 0;
  // Number's own message is replaced so that the script's writer sees the limit in whole seconds;
  // with frames of 1/60 s it is about 17.9 million.
  if (!ScriptRunner::Number(a[0], "wait", 0, longest, &s, error)) {
    *error = "wait takes a number of seconds from 0 to " + std::to_string(static_cast<long long>(longest)) +
             ", found '" + a[0] + "'";
    return false;
  }
  r.StepSeconds(s);
  return true;
}

bool Frames(ScriptRunner& r, const Args& a, std::string* error) {
  int n = 0;
  if (!ScriptRunner::WholeNumber(a[0], "frames", 0, INT_MAX, &n, error)) return false;
  r.StepFrames(n);
  return true;
}

bool TimeScale(ScriptRunner&, const Args& a, std::string* error) {
  float f = 0;
  if (!ScriptRunner::Number(a[0], "timescale", 0, 100, &f, error)) return false;
  Time::SetTimeScale(f);
  return true;
}

bool Load(ScriptRunner& r, const Args& a, std::string* error) { return r.engine().scenes().LoadScene(a[0], error); }

bool ExpectScene(ScriptRunner& r, const Args& a, std::string* error) {
  // There may be no active scene; that counts as an empty name and is reported as none.
  Scene* s = r.engine().scenes().activeScene();
  std::string name = s ? s->name() : "";
  if (name == a[0]) return true;
  *error = "expected scene " + a[0] + ", found " + (name.empty() ? "none" : name);
  return false;
}

// Only raises the runner's flag and succeeds; the stopping itself is left to the code that reads
// quit.
bool Quit(ScriptRunner& r, const Args&, std::string*) {
  r.quit = true;
  return true;
}

// ---------------------------------------------------------------------------- fields and objects

bool Get(ScriptRunner& r, const Args& a, std::string* error) {
  Json v;
  if (!r.GetField(a[0], &v, error)) return false;
  // The value is printed as JSON text, so a string field shows in quotes.
  r.print(a[0] + " = " + v.dump());
  return true;
}

bool Set(ScriptRunner& r, const Args& a, std::string* error) { return r.SetField(a[0], a[1], error); }

// Tests the field once, as it stands now. The wanted word is turned into JSON first, so that
// JsonEqual can compare the two by type.
bool Expect(ScriptRunner& r, const Args& a, std::string* error) {
  Json v;
  if (!r.GetField(a[0], &v, error)) return false;
  Json want = ScriptRunner::ParseValue(a[1]);
  if (JsonEqual(v, want)) return true;
  *error = "expected " + a[0] + " to be " + want.dump() + ", found " + v.dump();
  return false;
}

// Makes the same test as expect, but steps a frame and tests again until the value matches. The
// first test comes before any step, so a match that is already there costs no game time, and a
// SECONDS of 0 means a single test.
bool WaitUntil(ScriptRunner& r, const Args& a, std::string* error) {
  float seconds = 0;
  if (!ScriptRunner::Number(a[2], "wait-until's SECONDS", 0, 24 * 3600, &seconds, error)) return false;
  const Json want = ScriptRunner::ParseValue(a[1]);
  // Rounded up to whole frames, less a hair, so that a quotient slightly off through float error
  // gains no extra frame: 30.00001 gives 30, while 30.5 gives 31.
  const int frames = static_cast<int>(std::ceil(seconds / r.frameTime - 1e-4));
  Json v;
  for (int f = 0;; ++f) {
    // A field that cannot be read ends the wait at once, so the object has to exist before the
    // line runs.
    if (!r.GetField(a[0], &v, error)) return false;
    if (JsonEqual(v, want)) return true;
    // Standing between the test and the step, this lets the last step be tested too: with 30
    // frames the field is read up to 31 times. A quit request also ends the wait, and the line
    // fails.
    if (f >= frames || r.engine().quitRequested()) break;
    r.StepFrames(1);
  }
  *error = a[0] + " is " + v.dump() + ", not " + want.dump() + ", after " + a[2] + " s";
  return false;
}

// A field's value is frozen as text when the line runs, while an object is stored as something
// FindObject can look up again later.
bool Let(ScriptRunner& r, const Args& a, std::string* error) {
  if (!ScriptRunner::IsVariableName(a[0])) {
    *error = "'" + a[0] + "' is not a variable name (letters, digits and _, not starting with a digit)";
    return false;
  }
  // An object, named by its path, or a field. Text and object paths go in as they are, so $NAME
  // can stand for a path; but an object is kept as **/NAME when it is the first of that name, and
  // otherwise by its handle: either still finds it after it moved to another parent (a prize in
  // a claw, an item in the hand, an item dropped at a catch).
  std::string value, path;
  // Takes the messages of lookups that are allowed to fail: a field's text need not name an
  // object.
  std::string unused;
  // The colon is what marks the word as a field; without one it must name an object that exists
  // now, or the line fails.
  if (a[1].find(':') == std::string::npos) {
    if (!r.FindObject(a[1], error)) return false;
    value = path = a[1];
  } else {
    Json v;
    if (!r.GetField(a[1], &v, error)) return false;
    // A string is taken bare, because dump() would wrap it in quotes; other values keep their JSON
    // form, such as [1,2,3].
    value = v.is_string() ? v.get<std::string>() : v.dump();
    if (v.is_string()) path = value;
  }
  if (GameObject* o = path.empty() ? nullptr : r.FindObject(path, &unused)) {
    value = r.FindObject("**/" + o->name, &unused) == o ? "**/" + o->name : ScriptRunner::Handle(*o);
    if (value.rfind('@', 0) == 0) path = " (" + o->Path() + ")";
    else path.clear();
  }
  r.SetVariable(a[0], value);
  r.print("$" + a[0] + " = " + value + (value.rfind('@', 0) == 0 ? path : ""));
  return true;
}

// Stands in the table for retry and end-retry, which make sense only around other lines; a line
// that gets as far as this handler fails.
bool OnlyInFiles(ScriptRunner&, const Args&, std::string* error) {
  *error = "retry and end-retry enclose lines of a script file";
  return false;
}

bool ExpectObject(ScriptRunner& r, const Args& a, std::string* error) {
  std::string state = a.size() > 1 ? a[1] : "active";
  if (state != "active" && state != "inactive" && state != "missing" && state != "present") {
    *error = "expect-object takes active, inactive, missing or present, not '" + state + "'";
    return false;
  }
  // No error text is asked for, because a missing object is one of the answers here and not a
  // failure in itself.
  GameObject* o = r.FindObject(a[0], nullptr);
  std::string found = !o ? "missing" : (o->activeInHierarchy() ? "active" : "inactive");
  // Here present accepts active and inactive alike, while the other three words must match
  // exactly. The state comes from activeInHierarchy, not from the object's own activeSelf that
  // dump shows.
  if (state == "present" ? found != "missing" : found == state) return true;
  *error = "expected " + a[0] + " to be " + state + ", found " + found;
  return false;
}

bool Position(ScriptRunner& r, const Args& a, std::string* error) {
  GameObject* o = r.FindObject(a[0], error);
  if (!o) return false;
  r.print(a[0] + " position = " + Vec3Text(o->transform().position()));
  return true;
}

// Each axis is held to the tolerance by itself, so the straight distance may be larger: with the
// default 0.01, being 0.009 off on all three axes passes, though that is about 0.016 away.
bool ExpectPosition(ScriptRunner& r, const Args& a, std::string* error) {
  GameObject* o = r.FindObject(a[0], error);
  if (!o) return false;
  float tolerance = 0.01f;
  if (a.size() > 4 && !ScriptRunner::Number(a[4], "expect-position's tolerance", 0, kFar, &tolerance, error))
    return false;
  float want[3] = {0, 0, 0};
  static const char* kAxis[] = {"expect-position's X", "expect-position's Y", "expect-position's Z"};
  // All the numbers are read before any axis is compared, so a mistyped Z is reported even when X
  // is already off.
  for (int i = 0; i < 3; ++i)
    if (a[1 + i] != "_" && !ScriptRunner::Number(a[1 + i], kAxis[i], -kFar, kFar, &want[i], error)) return false;
  Vec3 p = o->transform().position();
  for (int i = 0; i < 3; ++i) {
    if (a[1 + i] == "_" || std::abs(p[i] - want[i]) <= tolerance) continue;
    *error = "expected " + a[0] + " at " + a[1] + " " + a[2] + " " + a[3] + " (within " + std::to_string(tolerance) +
             "), found " + Vec3Text(p);
    return false;
  }
  return true;
}

// Looks the operation up by name on the component's type, turns the remaining words into JSON
// values and passes them on in order.
bool Call(ScriptRunner& r, const Args& a, std::string* error) {
  Component* c = r.FindComponent(a[0], error);
  if (!c) return false;
  const OperationInfo* op = c->Type().FindOperation(a[1]);
  if (!op) {
    *error = c->Type().Name() + " has no operation '" + a[1] + "' open to scripts";
    return false;
  }
  std::vector<Json> values;
  for (size_t i = 2; i < a.size(); ++i) values.push_back(ScriptRunner::ParseValue(a[i]));
  // The count must match exactly, so an operation has no optional arguments: with an arity of 2,
  // one value or three fail before the call is made.
  if (values.size() != op->arity) {
    *error = a[1] + " takes " + std::to_string(op->arity) + " arguments, given " + std::to_string(values.size());
    return false;
  }
  // A std::exception from the operation becomes a failed line that carries its message, so the run
  // does not end on it; other thrown types are not caught here. A null result prints nothing.
  try {
    Json result = op->call(c, values);
    if (!result.is_null()) r.print(a[0] + " " + a[1] + " = " + result.dump());
  } catch (const std::exception& e) {
    *error = a[1] + ": " + e.what();
    return false;
  }
  return true;
}

// With a path the output is a single JSON object; without one it is an array of the root objects
// of the loaded scenes, with no mark of which scene a root belongs to.
bool Dump(ScriptRunner& r, const Args& a, std::string* error) {
  Json out = Json::array();
  if (!a.empty()) {
    GameObject* o = r.FindObject(a[0], error);
    if (!o) return false;
    out = DumpObject(o);
  } else {
    for (Scene* s : r.engine().scenes().loadedScenes())
      for (GameObject* root : s->roots()) out.push_back(DumpObject(root));
  }
  r.print(out.dump(2));
  return true;
}

bool Raycast(ScriptRunner& r, const Args& a, std::string* error) {
  Vec3 from{0}, dir{0};
  // An object path is tried first, without complaint, and the word is read as X,Y,Z only when no
  // object answers to it.
  if (GameObject* o = r.FindObject(a[0], nullptr)) from = o->transform().position();
  else if (!ScriptRunner::Vector(a[0], "raycast's FROM (an object path or X,Y,Z)", &from, error)) return false;
  if (!ScriptRunner::Vector(a[1], "raycast's DIR", &dir, error)) return false;
  // A zero vector has no direction, and normalising it below would divide by zero.
  if (glm::length(dir) < 1e-6f) {
    *error = "raycast's DIR must not be zero";
    return false;
  }
  float length = 0;
  if (!ScriptRunner::Number(a[2], "raycast's LENGTH", 0, kFar, &length, error)) return false;
  uint32_t mask = Physics::kAllLayers;
  if (a.size() > 3 && !LayerMask(a[3], &mask, error)) return false;
  RaycastHit hit;
  // DIR is brought to length 1, so LENGTH alone sets the reach: a DIR of 0,0,5 with a LENGTH of 2
  // looks 2 units ahead, not 10. A miss is a result like any other, and the line succeeds.
  if (!Physics::Raycast(from, glm::normalize(dir), length, mask, &hit)) {
    r.print("raycast nothing");
    return true;
  }
  GameObject* o = hit.gameObject();
  // The 0.0 that Rounded adds at its end matters for tiny negatives: -0.00001 rounds to -0.0, and
  // the sum turns that into plain 0.0, so no stray minus sign is printed.
  const Json point = Json::array({Rounded(hit.point.x), Rounded(hit.point.y), Rounded(hit.point.z)});
  r.print("raycast " + (o ? o->Path() : std::string("?")) + " at " + point.dump() + " distance " +
          Json(Rounded(hit.distance)).dump());
  return true;
}

// ---------------------------------------------------------------------------- fingers and keys

bool TapOrPress(ScriptRunner& r, const Args& a, bool tap, std::string* error) {
  GameObject* o = r.FindObject(a[0], error);
  if (!o) return false;
  int finger = kScriptFinger;
  // Only press can have a second word, as tap is registered with a maximum of one; hence the
  // message names press alone.
  if (a.size() > 1 && !ScriptRunner::WholeNumber(a[1], "press's FINGER", 0, kMaxScriptFinger, &finger, error))
    return false;
  // Pressing a held finger again would overwrite the spot from which drag moves on.
  if (!tap && r.heldFingers().contains(finger)) {
    *error = "finger " + std::to_string(finger) + " is already down (release it first)";
    return false;
  }
  UiModule& ui = r.engine().GetModule<UiModule>();
  ui.UpdateLayout();  // the scene may have changed since the frame began
  GameObject* got = tap ? ui.Tap(o) : ui.PressAt(o, finger);
  // Recorded before the result is judged, so that release can still lift a finger that landed on
  // another object. The centre of the element is where a later drag starts.
  if (!tap)
    if (auto rect = ui.ScreenRectOf(o)) r.heldFingers()[finger] = rect->center();
  if (!got) {
    *error = "no finger reaches '" + a[0] + "' (hidden, covered or not on a canvas)";
    return false;
  }
  // Landing on a child or a parent of the named object counts as reaching it, as when a button's
  // label takes the touch or the button takes one meant for its label.
  if (got != o && !got->transform().IsChildOf(&o->transform()) && !o->transform().IsChildOf(&got->transform())) {
    *error = "a finger on '" + a[0] + "' lands on '" + got->Path() + "' instead";
    return false;
  }
  return true;
}

bool Drag(ScriptRunner& r, const Args& a, std::string* error) {
  int finger = 0;
  Vec2 by{0, 0};
  if (!ScriptRunner::WholeNumber(a[0], "drag's FINGER", 0, kMaxScriptFinger, &finger, error) ||
      !ScriptRunner::Number(a[1], "drag's DX", -kFar, kFar, &by.x, error) ||
      !ScriptRunner::Number(a[2], "drag's DY", -kFar, kFar, &by.y, error))
    return false;
  auto it = r.heldFingers().find(finger);
  if (it == r.heldFingers().end()) {
    *error = "finger " + a[0] + " is not down (press it first)";
    return false;
  }
  // The step is added to the kept position, so drags build up: from (100, 50), two drags of 10 0
  // end at (120, 50). No frame is run here; the script does that with frames or wait.
  it->second += by;
  r.engine().GetModule<UiModule>().FingerMove(finger, it->second);
  return true;
}

bool Release(ScriptRunner& r, const Args& a, std::string* error) {
  int finger = kScriptFinger;
  if (!a.empty() && !ScriptRunner::WholeNumber(a[0], "release's FINGER", 0, kMaxScriptFinger, &finger, error))
    return false;
  // Erasing doubles as the test: for a finger that is not held it removes nothing, and the
  // interface is then sent no stray lift.
  if (!r.heldFingers().erase(finger)) {
    *error = "finger " + std::to_string(finger) + " is not down (press it first)";
    return false;
  }
  r.engine().GetModule<UiModule>().FingerUp(finger);
  return true;
}

// A down is not followed by an up of its own; the script has to send one.
bool Key(ScriptRunner& r, const Args& a, std::string* error) {
  // Names as the window's device reports keys; a run without a window knows the desktop's.
  Window* window = r.engine().FindModule<Window>();
  const bool known = window ? window->IsKeyName(a[0]) : WindowDevice::OpenDefault()->IsKeyName(a[0]);
  if (!known) {
    *error = "no key named '" + a[0] + "' (keys are named like \"p\", \"space\", \"left shift\", \"escape\")";
    return false;
  }
  if (a[1] != "down" && a[1] != "up") {
    *error = "key takes down or up, not '" + a[1] + "'";
    return false;
  }
  // Between frames: the next frame's start would clear a press made straight away.
  Input::QueueKey(a[0], a[1] == "down");
  return true;
}

// ---------------------------------------------------------------------------- output

bool Screenshot(ScriptRunner& r, const Args& a, std::string* error) {
  // The callback may be unset, so it is tested before it is called.
  if (!r.context().screenshot) {
    *error = "screenshot needs a window (run without --headless)";
    return false;
  }
  return r.context().screenshot(a[0], error);
}

bool Echo(ScriptRunner& r, const Args& a, std::string*) {
  std::string s;
  for (auto& w : a) s += (s.empty() ? "" : " ") + w;
  r.print(s);
  return true;
}

// Both counts are of the words after the command's name, the ones a handler sees as a[0] onwards.
void Add(const char* name, ScriptRunner::Command run, const char* usage, const char* summary, size_t minArgs,
         size_t maxArgs) {
  ScriptRunner::RegisterCommand(name, {std::move(run), usage, summary, minArgs, maxArgs});
}

// The counts are more than help text: handlers read their required words without testing a.size(),
// so lowering a minimum here calls for a new check in the handler. For example, wait-until reads
// a[2] and so needs 3.
bool RegisterBuiltIns() {
  constexpr size_t kAny = ScriptRunner::kAnyCount;
  Add("wait", Wait, "wait SECONDS", "runs frames for that long", 1, 1);
  Add("frames", Frames, "frames N", "runs N frames", 1, 1);
  Add("timescale", TimeScale, "timescale FACTOR", "sets the time scale (0 to 100)", 1, 1);
  Add("load", Load, "load SCENE", "loads a scene now", 1, 1);
  Add("expect-scene", ExpectScene, "expect-scene NAME", "fails unless NAME is the active scene", 1, 1);
  Add("quit", Quit, "quit", "ends the run", 0, 0);
  Add("get", Get, "get PATH:Class.field", "prints the field's value", 1, 1);
  Add("set", Set, "set PATH:Class.field VALUE", "writes a field", 2, 2);
  Add("expect", Expect, "expect PATH:Class.field VALUE", "fails unless the field equals the value", 2, 2);
  Add("wait-until", WaitUntil, "wait-until PATH:Class.field VALUE SECONDS",
      "runs frames until the field equals the value; fails after SECONDS", 3, 3);
  Add("let", Let, "let NAME PATH|PATH:Class.field",
      "keeps the object or the field's value; $NAME in later words stands for it", 2, 2);
  Add("retry", OnlyInFiles, "retry TIMES PATH:Class.field",
      "runs the lines up to end-retry again, up to TIMES more times, when one fails after the field changed", 2, 2);
  Add("end-retry", OnlyInFiles, "end-retry", "closes a retry block", 0, 0);
  // The upper count is left open because it depends on the operation; Call checks the values
  // against its arity.
  Add("call", Call, "call PATH:Class Operation [ARGS]", "calls an operation the class opens to scripts", 2, kAny);
  Add("expect-object", ExpectObject, "expect-object PATH [active|inactive|missing|present]",
      "fails unless the object is in that state", 1, 2);
  Add("position", Position, "position PATH", "prints the object's world position", 1, 1);
  Add("expect-position", ExpectPosition, "expect-position PATH X Y Z [TOLERANCE]",
      "fails unless the object is there (an axis written _ is not checked)", 4, 5);
  Add("dump", Dump, "dump [PATH]", "prints the live object tree, or one object, as JSON", 0, 1);
  Add("raycast", Raycast, "raycast FROM DIR LENGTH [LAYERS]", "prints the first collider on the ray, or nothing", 3, 4);
  // Both tap and press run TapOrPress; the small lambdas fix the flag that tells them apart.
  Add("tap", [](ScriptRunner& r, const Args& a, std::string* e) { return TapOrPress(r, a, true, e); }, "tap PATH",
      "a finger down and up on an interface element", 1, 1);
  Add("press", [](ScriptRunner& r, const Args& a, std::string* e) { return TapOrPress(r, a, false, e); },
      "press PATH [FINGER]", "holds a finger on an interface element", 1, 2);
  Add("drag", Drag, "drag FINGER DX DY", "moves a held finger by DX, DY pixels", 3, 3);
  Add("release", Release, "release [FINGER]", "lifts a held finger", 0, 1);
  Add("key", Key, "key NAME down|up", "presses or lets go of a keyboard key", 2, 2);
  Add("screenshot", Screenshot, "screenshot FILE", "writes the picture on screen to a PNG", 1, 1);
  Add("echo", Echo, "echo WORDS", "prints the words", 0, kAny);
  return true;
}

// Initialised before main, which is when the commands are registered. The order among source files
// is not fixed, so nothing here may count on another file's commands being in the table already.
[[maybe_unused]] const bool kRegistered = RegisterBuiltIns();

}  // namespace
}  // namespace engine
