/*
 * Keeps one process-wide set of tables for scenes, layer names, tags and layer collisions, filled
 * from project.json. The query methods first make sure the file has been read, so the first query
 * triggers Load and later ones go straight to the tables. Load starts from built-in defaults and
 * lays the file's members over them, using the class's own lookups and setters on the half-filled
 * tables. Collisions are one 32-bit mask per layer, kept symmetric by the setter.
 */
#include "platform/core/ProjectSettings.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Json.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

struct Tables {
  bool loaded = false;
  std::vector<std::string> scenes;
  std::array<std::string, ProjectSettings::kLayerCount> layers;
  // "Untagged" is there before the file is read, and Load only appends, so it stays a valid tag
  // whatever the file lists.
  std::vector<std::string> tags{"Untagged"};
  // Bit b of collide[a] says whether layers a and b collide. All bits start set, so the file only
  // has to list the exceptions.
  std::array<uint32_t, ProjectSettings::kLayerCount> collide;
  Tables() {
    layers[0] = "Default";
    collide.fill(0xffffffffu);
  }
};

// A function-local static is built on first use, so the tables are ready even when another static
// initialiser asks for them.
Tables& T() {
  static Tables t;
  return t;
}

void EnsureLoaded() {
  if (!T().loaded) ProjectSettings::Load();
}

}  // namespace

void ProjectSettings::Load() {
  Tables& t = T();
  // Set before any reading: IsTag and NameToLayer, called further down, go through EnsureLoaded
  // and would otherwise start Load again without end. It also means a missing or broken file is
  // reported once and not retried by each query.
  t.loaded = true;
  const std::string file = "project.json";
  const std::string label = "Project settings " + Resources::Path(file).string();
  auto text = Resources::ReadText(file);
  if (!text) {
    Log::Error(label + " not found");
    return;
  }
  std::string error;
  auto parsed = JsonReader::Parse(*text, label, &error);
  if (!parsed) {
    Log::Error(error);
    return;
  }
  const Json& j = *parsed;
  if (!j.is_object()) {
    Log::Error(label + ": expected an object at the top");
    return;
  }
  // Every member is read on its own: a fault in one is reported and the others still count.
  auto fault = [&](const std::string& member, const std::string& what) {
    Log::Error(label + ": member '" + member + "': " + what);
  };
  // A value that is not an array is dropped whole; inside an array only the entries that are not
  // strings are skipped, each reported with its index.
  auto stringList = [&](const char* member, const Json& v, auto&& take) {
    if (!v.is_array()) return fault(member, "expected an array of names; ignored");
    for (size_t i = 0; i < v.size(); ++i) {
      if (v[i].is_string()) take(v[i].get<std::string>());
      else fault(std::string(member) + "[" + std::to_string(i) + "]", "expected a name; ignored");
    }
  };
  static const char* const kMembers[] = {"comment", "scenes", "layers", "tags", "ignoreCollisions"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(kMembers), std::end(kMembers), it.key()) == std::end(kMembers))
      fault(it.key(), "unknown member; ignored");
  // In this order whatever the file's: collision pairs name layers, which must be named first.
  for (const char* name : kMembers) {
    auto it = j.find(name);
    if (it == j.end()) continue;
    const std::string member = name;
    const Json& v = *it;
    if (member == "comment") {
      continue;
    } else if (member == "scenes") {
      // Cleared first so that a second Load replaces the list instead of appending the same scenes
      // again.
      t.scenes.clear();
      stringList("scenes", v, [&](const std::string& s) { t.scenes.push_back(s); });
    } else if (member == "layers") {
      if (!v.is_object()) {
        fault(member, "expected an object of layer numbers and names; ignored");
        continue;
      }
      for (auto layer = v.begin(); layer != v.end(); ++layer) {
        // The whole key must be the number: "Suelo" or "9b" would otherwise rename layer 0 or 9.
        const std::string& key = layer.key();
        int n = -1;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
        // Three kinds of key end up as -1: no digits ("Suelo" sets ec), too large for an int (ec
        // again), and trailing characters ("9b" stops before the end). "12" uses up the whole key
        // and gives 12.
        if (ec != std::errc() || end != key.data() + key.size()) n = -1;
        if (n < 0 || n >= kLayerCount || !layer.value().is_string()) {
          Log::Error("Project settings: layer '" + key + "' is not a number 0..31 with a name");
          continue;
        }
        t.layers[n] = layer.value().get<std::string>();
      }
    } else if (member == "tags") {
      stringList("tags", v, [&](const std::string& s) {
        // The test skips duplicates, including an "Untagged" written in the file and tags kept
        // from an earlier Load.
        if (!IsTag(s)) t.tags.push_back(s);
      });
    } else if (member == "ignoreCollisions") {
      if (!v.is_array()) {
        fault(member, "expected an array of layer name pairs; ignored");
        continue;
      }
      for (size_t i = 0; i < v.size(); ++i) {
        const Json& pair = v[i];
        std::string place = member + "[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
          fault(place, "expected a pair of layer names; ignored");
          continue;
        }
        // Looks the names up in the layers stored a moment ago, or in the defaults, so "Default"
        // works even when the file has no "layers" member.
        int a = NameToLayer(pair[0].get<std::string>()), b = NameToLayer(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
          Log::Error("Project settings: ignoreCollisions names an unknown layer");
          continue;
        }
        SetLayersCollide(a, b, false);
      }
    }
  }
}

const std::vector<std::string>& ProjectSettings::sceneList() {
  EnsureLoaded();
  return T().scenes;
}

// Layers without a name hold an empty string, so an empty name is kept from matching the first of
// them. If two layers share a name, the lower number wins.
int ProjectSettings::NameToLayer(const std::string& name) {
  EnsureLoaded();
  for (int i = 0; i < kLayerCount; ++i)
    if (!name.empty() && T().layers[i] == name) return i;
  return -1;
}

const std::string& ProjectSettings::LayerToName(int layer) {
  EnsureLoaded();
  // Gives out-of-range numbers something lasting to return by reference.
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? T().layers[layer] : none;
}

uint32_t ProjectSettings::GetMask(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (auto& n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  // With "Default" on layer 0 and another given name on layer 3, the mask is 1 | 8 = 9. An empty
  // list gives 0.
  return mask;
}

void ProjectSettings::SetLayerName(int layer, const std::string& name) {
  EnsureLoaded();
  if (layer >= 0 && layer < kLayerCount) T().layers[layer] = name;
}

const std::vector<std::string>& ProjectSettings::tags() {
  EnsureLoaded();
  return T().tags;
}

bool ProjectSettings::IsTag(const std::string& tag) {
  EnsureLoaded();
  for (auto& t : T().tags)
    if (t == tag) return true;
  return false;
}

bool ProjectSettings::LayersCollide(int a, int b) {
  EnsureLoaded();
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (T().collide[a] >> b) & 1u;
}

// Writes both halves of the pair, so LayersCollide(a, b) and LayersCollide(b, a) agree. Separating
// 2 and 5 clears bit 5 in c[2] and bit 2 in c[5]. With a equal to b both lines touch the same bit.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  auto& c = T().collide;
  if (collide) {
    c[a] |= 1u << b;
    c[b] |= 1u << a;
  } else {
    c[a] &= ~(1u << b);
    c[b] &= ~(1u << a);
  }
}

uint32_t ProjectSettings::CollisionMask(int layer) {
  EnsureLoaded();
  // An out-of-range layer collides with nothing, in line with LayersCollide.
  return layer >= 0 && layer < kLayerCount ? T().collide[layer] : 0;
}

}  // namespace engine
