/*
 * Reads keyframe clips from JSON and samples their tracks at a given time. Load goes through one
 * shared cache, whose loader reads the file and passes it to FromJson; that builds each track or
 * event locally and hands it to AddTrack or AddEvent once it is complete. Sample relies on times
 * being ascending and parallel to values: FromJson sorts the keys first, while a track built in
 * code must arrive that way. A faulty track or event is logged and dropped, and the rest of the
 * clip survives.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {

// Tracks with equal keys drive the same thing: path "arm" gives "arm|position" for a position
// track and "arm|Camera.fieldOfView" for a field. The animator looks its bindings up by this
// string, which is how tracks of two clips come to blend.
std::string AnimationClip::Track::Key() const {
  switch (property) {
    case Property::Position: return path + "|position";
    case Property::Rotation: return path + "|rotation";
    case Property::Scale: return path + "|scale";
    case Property::Active: return path + "|active";
    default: return path + "|" + component + "." + field;
  }
}

// Holds the first value before the first key and the last value after the last one; a track
// without keys gives zeros. Numbers are interpolated one by one, Euler degrees included, so
// halfway from 350 to 10 is 180, not 0.
AnimValue AnimationClip::Track::Sample(float time) const {
  if (times.empty()) return {0, 0, 0, 0};
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // The returns above leave a time strictly between the first and last key, so hi is at least 1
  // and lo is a valid index. With times 0, 1, 3 and time 1, upper_bound finds index 2, so lo is 1
  // and u is 0. Of two inner keys at one time the later becomes lo, which gives a sudden jump.
  const size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t lo = hi - 1;
  if (interpolation == Interpolation::Step) return values[lo];
  const float span = times[hi] - times[lo];
  float u = span > 0 ? (time - times[lo]) / span : 1.0f;
  // Eases in and out: u 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 keep their value.
  if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
  AnimValue out;
  for (int i = 0; i < 4; ++i) out[i] = values[lo][i] + (values[hi][i] - values[lo][i]) * u;
  return out;
}

void AnimationClip::AddTrack(Track track) {
  // Without a length from the file the clip lasts until its latest key: tracks ending at 1.5 and 2
  // give 2.
  if (!lengthGiven_ && !track.times.empty()) length_ = std::max(length_, track.times.back());
  tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(Event event) {
  events_.push_back(std::move(event));
  // Stable, so events at the same time stay in the order they were added, which is also the order
  // they fire in.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
}

namespace {

// The string at `key`, or `fallback` when there is none or (logged) when it holds another kind
// of value: json's own value() would throw out of the object's start-up.
std::string Text(const Json& o, const char* key, const std::string& fallback, const std::string& where) {
  if (!o.contains(key)) return fallback;
  const Json& v = o[key];
  if (v.is_string()) return v.get<std::string>();
  Log::Error(where + ": '" + key + "' must be a string, not " + v.type_name());
  return fallback;
}

bool ReadValue(const Json& v, AnimValue& out, int& dims) {
  // Components that are not given keep these defaults: [1, 0.5, 0] reads as {1, 0.5, 0, 1} with
  // dims 3, an opaque colour. After a false return `out` may be partly filled.
  out = {0, 0, 0, 1};
  if (v.is_number()) {
    out[0] = v.get<float>();
    dims = 1;
    return true;
  }
  if (v.is_boolean()) {
    out[0] = v.get<bool>() ? 1.0f : 0.0f;
    dims = 1;
    return true;
  }
  if (v.is_array() && !v.empty() && v.size() <= 4) {
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      out[i] = v[i].get<float>();
    }
    dims = static_cast<int>(v.size());
    return true;
  }
  return false;
}

}  // namespace

// The result is never null: JSON that is not an object still gives a named clip without tracks or
// events.
AnimationClipPtr AnimationClip::FromJson(const std::string& name, const Json& j, const std::string& source) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = name;
  const std::string where = source + ": clip '" + name + "'";
  if (!j.is_object()) {
    Log::Error(where + ": expected an object");
    return clip;
  }
  if (j.contains("length")) {
    // A refused length leaves lengthGiven_ false, so AddTrack works the length out from the keys.
    if (j["length"].is_number() && j["length"].get<float>() >= 0) {
      clip->length_ = j["length"].get<float>();
      clip->lengthGiven_ = true;
    } else {
      Log::Error(where + ": length must be a number of seconds");
    }
  }
  if (j.contains("loop")) clip->loop_ = j["loop"].is_boolean() ? j["loop"].get<bool>() : clip->loop_;
  if (j.contains("tracks") && j["tracks"].is_array()) {
    for (size_t ti = 0; ti < j["tracks"].size(); ++ti) {
      const Json& t = j["tracks"][ti];
      const std::string tw = where + ", track " + std::to_string(ti);
      if (!t.is_object() || !t.contains("property") || !t["property"].is_string()) {
        Log::Error(tw + ": needs a \"property\"");
        continue;
      }
      Track track;
      track.path = Text(t, "path", "", tw);
      const std::string prop = t["property"].get<std::string>();
      if (prop == "position" || prop == "localPosition") track.property = Property::Position;
      else if (prop == "rotation" || prop == "localEulerAngles" || prop == "localRotation") track.property = Property::Rotation;
      else if (prop == "scale" || prop == "localScale") track.property = Property::Scale;
      else if (prop == "active") track.property = Property::Active;
      else {
        // Splits at the first dot, so "Light.material.color" becomes component "Light" and field
        // "material.color". A dot at either end would leave one part empty and is refused.
        const auto dot = prop.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == prop.size()) {
          Log::Error(tw + ": unknown property '" + prop + "' (position, rotation, scale, active or Component.field)");
          continue;
        }
        track.property = Property::Field;
        track.component = prop.substr(0, dot);
        track.field = prop.substr(dot + 1);
      }
      const std::string interp = Text(t, "interpolation", "linear", tw);
      // Any other word means linear, without a log entry.
      track.interpolation = interp == "step" ? Interpolation::Step : interp == "smooth" ? Interpolation::Smooth : Interpolation::Linear;
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
        Log::Error(tw + ": needs \"keys\": [[time, value], ...]");
        continue;
      }
      // One bad key drops the whole track, since a curve with a gap would move differently from
      // what the file says.
      bool ok = true;
      int dims = -1;
      std::vector<std::pair<float, AnimValue>> keys;
      for (size_t ki = 0; ki < t["keys"].size() && ok; ++ki) {
        const Json& k = t["keys"][ki];
        AnimValue v;
        int d = 0;
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ReadValue(k[1], v, d)) {
          Log::Error(tw + ", key " + std::to_string(ki) + ": expected [time, number or array of up to 4 numbers]");
          ok = false;
          break;
        }
        if (dims >= 0 && d != dims) {
          Log::Error(tw + ", key " + std::to_string(ki) + ": every key of a track needs the same number of values");
          ok = false;
          break;
        }
        dims = d;
        keys.emplace_back(k[0].get<float>(), v);
      }
      if (!ok) continue;
      // Sample's binary search needs ascending times. Keys with equal times keep their file order,
      // so a jump goes from the first to the second.
      std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
      track.dimensions = dims;
      for (auto& [time, v] : keys) {
        track.times.push_back(time);
        track.values.push_back(v);
      }
      clip->AddTrack(std::move(track));
    }
  }
  if (j.contains("events") && j["events"].is_array()) {
    for (size_t ei = 0; ei < j["events"].size(); ++ei) {
      const Json& e = j["events"][ei];
      // The null default makes a missing "time" fail the number test in the same way as one of the
      // wrong kind.
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string() || !e.value("time", Json()).is_number()) {
        Log::Error(where + ", event " + std::to_string(ei) + ": needs \"time\" and \"function\"");
        continue;
      }
      Event ev;
      ev.time = e["time"].get<float>();
      ev.function = e["function"].get<std::string>();
      if (e.contains("arguments") && e["arguments"].is_array())
        for (const Json& a : e["arguments"]) ev.arguments.push_back(a);
      clip->AddEvent(std::move(ev));
    }
  }
  return clip;
}

AnimationClipPtr AnimationClip::Load(const std::string& name) {
  static AssetCache<AnimationClip> cache;
  return cache.GetOrLoad(name, [&]() -> AnimationClipPtr {
    const std::string file = "animations/clips/" + name + ".json";
    auto j = Resources::ReadJson(file, "animation clip '" + name + "'");
    // Null comes only from a file that gave no JSON; faults inside the JSON still yield a clip.
    return j ? FromJson(name, *j, file) : nullptr;
  });
}

}  // namespace engine
