/*
 * Builds a controller from its JSON description, turning the names that link its parts into
 * indexes. FromJson reads parameters first, then clips, states, the default state and last the
 * transitions, because each step looks up names that earlier ones stored. A faulty state or
 * transition is left out and the rest of the controller still loads. Load puts a cache keyed by
 * name in front of this, so components that ask for the same controller share one read-only
 * object.
 */
#include "platform/animation/AnimatorController.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

// The string at `key`, or `fallback` when there is none; nothing, and a logged fault, when it
// holds another kind of value (json's own value() would throw out of the object's start-up).
std::optional<std::string> Text(const Json& o, const char* key, const std::string& fallback, const std::string& where) {
  // A value that is not an object counts as lacking the key, so the lookup below is made only
  // where the key exists.
  if (!o.is_object() || !o.contains(key)) return fallback;
  const Json& v = o[key];
  if (v.is_string()) return v.get<std::string>();
  Log::Error(where + ": '" + key + "' must be a string, not " + v.type_name());
  return std::nullopt;
}

}  // namespace

// The index is what transitions and the default state store, so the order of states_ must not
// change once they have been read. -1 means not found.
int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives the first match, or -1; conditions keep this index instead of the name.
int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& name, const Json& j,
                                                                 const std::string& source) {
  auto c = std::make_shared<AnimatorController>();
  c->name_ = name;
  // Even a useless description gives a controller, not null: it has no states and its default
  // state stays -1, so callers must allow for that.
  if (!j.is_object()) {
    Log::Error(source + ": expected a controller object");
    return c;
  }
  if (j.contains("parameters") && j["parameters"].is_array()) {
    for (const Json& p : j["parameters"]) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        Log::Error(source + ": a parameter needs a name");
        continue;
      }
      Parameter param;
      param.name = p["name"].get<std::string>();
      // A type of the wrong kind, or an unknown word, is logged and the parameter is kept as an
      // int, so conditions that name it can still be resolved.
      const std::string type = Text(p, "type", "int", source + ", parameter '" + param.name + "'").value_or("int");
      if (type == "int") param.type = ParameterType::Int;
      else if (type == "float") param.type = ParameterType::Float;
      else if (type == "bool") param.type = ParameterType::Bool;
      else if (type == "trigger") param.type = ParameterType::Trigger;
      else Log::Error(source + ", parameter '" + param.name + "': unknown type '" + type + "' (int, float, bool, trigger)");
      // Defaults of every type are held as floats: true becomes 1 and false 0. A default of
      // another kind is ignored and leaves 0.
      if (p.contains("default")) {
        if (p["default"].is_number()) param.defaultValue = p["default"].get<float>();
        else if (p["default"].is_boolean()) param.defaultValue = p["default"].get<bool>() ? 1.0f : 0.0f;
      }
      c->parameters_.push_back(param);
    }
  }
  // Clips may be written inline under "clips" or live in animations/clips/.
  std::map<std::string, AnimationClipPtr> inlineClips;
  if (j.contains("clips") && j["clips"].is_object())
    for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it)
      inlineClips[it.key()] = AnimationClip::FromJson(it.key(), it.value(), source);
  if (j.contains("states") && j["states"].is_array()) {
    for (const Json& s : j["states"]) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        Log::Error(source + ": a state needs a name");
        continue;
      }
      State state;
      state.name = s["name"].get<std::string>();
      // The first definition wins. Names have to be unique because transitions find their states
      // by name.
      if (c->FindState(state.name) >= 0) {
        Log::Error(source + ": state '" + state.name + "' is defined twice");
        continue;
      }
      // A clip is either a name or a description written in the state itself, which then takes the
      // state's name. With neither, the clip stays null.
      if (s.contains("clip") && s["clip"].is_string()) {
        const std::string clip = s["clip"].get<std::string>();
        // An inline clip hides a clip file of the same name, and the file is then not loaded.
        auto it = inlineClips.find(clip);
        state.clip = it != inlineClips.end() ? it->second : AnimationClip::Load(clip);
      } else if (s.contains("clip") && s["clip"].is_object()) {
        state.clip = AnimationClip::FromJson(state.name, s["clip"], source);
      }
      if (s.contains("speed") && s["speed"].is_number()) state.speed = s["speed"].get<float>();
      c->states_.push_back(std::move(state));
    }
  }
  if (c->states_.empty()) Log::Error(source + ": the controller has no states");
  const std::string def = Text(j, "defaultState", "", source).value_or("");
  // No default named means the first state. With states Idle and Run, "Run" gives 1, while a
  // missing or empty entry gives 0; -1 is left only for a controller without states.
  c->defaultState_ = def.empty() ? (c->states_.empty() ? -1 : 0) : c->FindState(def);
  if (!def.empty() && c->defaultState_ < 0) {
    Log::Error(source + ": default state '" + def + "' does not exist; the first state is used");
    c->defaultState_ = c->states_.empty() ? -1 : 0;
  }
  if (j.contains("transitions") && j["transitions"].is_array()) {
    for (size_t ti = 0; ti < j["transitions"].size(); ++ti) {
      const Json& t = j["transitions"][ti];
      const std::string tw = source + ", transition " + std::to_string(ti);
      if (!t.is_object()) continue;
      Transition tr;
      // A missing "from" means any state, but one of the wrong kind drops the transition; taking
      // the fallback there would let it start from everywhere.
      const std::optional<std::string> fromField = Text(t, "from", "Any", tw);
      const std::optional<std::string> toField = Text(t, "to", "", tw);
      if (!fromField || !toField) continue;
      const std::string& from = *fromField;
      const std::string& to = *toField;
      tr.from = from == "Any" ? -1 : c->FindState(from);
      tr.to = c->FindState(to);
      // In tr.from, -1 stands both for "Any" and for a failed search, so the name has to be tested
      // as well. When both names are unknown, the message gives the target.
      if ((from != "Any" && tr.from < 0) || tr.to < 0) {
        Log::Error(tw + ": unknown state '" + (tr.to < 0 ? to : from) + "'");
        continue;
      }
      // Giving an exit time is what switches the test on; the default of 1 in exitTime has no say
      // while hasExitTime is false.
      if (t.contains("exitTime") && t["exitTime"].is_number()) {
        tr.hasExitTime = true;
        tr.exitTime = t["exitTime"].get<float>();
      }
      if (t.contains("duration") && t["duration"].is_number()) tr.duration = std::max(0.0f, t["duration"].get<float>());
      if (t.contains("offset") && t["offset"].is_number()) tr.offset = t["offset"].get<float>();
      if (t.contains("canTransitionToSelf")) {
        if (t["canTransitionToSelf"].is_boolean()) tr.canTransitionToSelf = t["canTransitionToSelf"].get<bool>();
        else Log::Error(tw + ": 'canTransitionToSelf' must be true or false, not " + std::string(t["canTransitionToSelf"].type_name()));
      }
      // One bad condition drops the whole transition. Leaving out just that condition would keep a
      // transition with fewer tests than its description asks for.
      bool ok = true;
      if (t.contains("conditions") && t["conditions"].is_array()) {
        for (const Json& k : t["conditions"]) {
          Condition cond;
          const std::optional<std::string> paramField = Text(k, "parameter", "", tw);
          if (!paramField) {
            ok = false;
            break;
          }
          const std::string& param = *paramField;
          cond.parameter = c->FindParameter(param);
          if (cond.parameter < 0) {
            Log::Error(tw + ": unknown parameter '" + param + "'");
            ok = false;
            break;
          }
          const ParameterType type = c->parameters_[cond.parameter].type;
          // The default mode follows the parameter's type: a bool or trigger named alone is tested
          // with "if", while an int with only "value": 2 becomes Equals with threshold 2.
          const std::optional<std::string> mode =
              Text(k, "mode", type == ParameterType::Bool || type == ParameterType::Trigger ? "if" : "equals", tw);
          if (!mode) {
            ok = false;
            break;
          }
          if (*mode == "equals") cond.mode = Mode::Equals;
          else if (*mode == "notEqual") cond.mode = Mode::NotEqual;
          else if (*mode == "greater") cond.mode = Mode::Greater;
          else if (*mode == "less") cond.mode = Mode::Less;
          else if (*mode == "if") cond.mode = Mode::If;
          else if (*mode == "ifNot") cond.mode = Mode::IfNot;
          else {
            Log::Error(tw + ": unknown condition mode '" + *mode + "'");
            ok = false;
            break;
          }
          // Without a number the threshold stays 0, so an int condition with neither mode nor
          // value tests for equality with 0.
          if (k.contains("value") && k["value"].is_number()) cond.threshold = k["value"].get<float>();
          tr.conditions.push_back(cond);
        }
      }
      // The breaks above leave only the loop over conditions; this is where the transition itself
      // is skipped.
      if (!ok) continue;
      // With no condition and no exit time there would be nothing to decide when the transition
      // fires.
      if (tr.conditions.empty() && !tr.hasExitTime) {
        Log::Error(tw + ": needs conditions or an exit time");
        continue;
      }
      c->transitions_.push_back(tr);
    }
  }
  return c;
}

// The result is null when the file gives no JSON. A file that parses but has faults still gives a
// controller, holding whatever FromJson could keep.
AnimatorControllerPtr AnimatorController::Load(const std::string& name) {
  static AssetCache<const AnimatorController> cache;
  return cache.GetOrLoad(name, [&]() -> AnimatorControllerPtr {
    const std::string file = "animations/" + name + ".json";
    auto j = Resources::ReadJson(file, "animation controller '" + name + "'");
    return j ? FromJson(name, *j, file) : nullptr;
  });
}

}  // namespace engine
