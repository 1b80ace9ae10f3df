#include "platform/core/ProjectSettings.h"

#include <charconv>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

struct Tables {
  bool loaded = false;
  std::vector<std::string> scenes;
  std::array<std::string, ProjectSettings::kLayerCount> layers;
  std::vector<std::string> tags{"Untagged"};
  std::array<uint32_t, ProjectSettings::kLayerCount> collide;
  Tables() {
    layers[0] = "Default";
    collide.fill(0xffffffffu);
  }
};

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
  t.loaded = true;
  const std::string file = "project.json";
  auto text = Resources::ReadText(file);
  if (!text) {
    Log::Error("Project settings " + Resources::Path(file).string() + " not found");
    return;
  }
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Project settings " + Resources::Path(file).string() + ": bad JSON");
    return;
  }
  if (j.contains("scenes") && j["scenes"].is_array()) {
    t.scenes.clear();
    for (auto& s : j["scenes"])
      if (s.is_string()) t.scenes.push_back(s.get<std::string>());
  }
  if (j.contains("layers") && j["layers"].is_object()) {
    for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
      // The whole key must be the number: "Suelo" or "9b" would otherwise rename layer 0 or 9.
      const std::string& key = it.key();
      int n = -1;
      auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
      if (ec != std::errc() || end != key.data() + key.size()) n = -1;
      if (n < 0 || n >= kLayerCount || !it.value().is_string()) {
        Log::Error("Project settings: layer '" + it.key() + "' is not a number 0..31 with a name");
        continue;
      }
      t.layers[n] = it.value().get<std::string>();
    }
  }
  if (j.contains("tags") && j["tags"].is_array()) {
    for (auto& s : j["tags"])
      if (s.is_string() && !IsTag(s.get<std::string>())) t.tags.push_back(s.get<std::string>());
  }
  if (j.contains("ignoreCollisions") && j["ignoreCollisions"].is_array()) {
    for (auto& pair : j["ignoreCollisions"]) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) continue;
      int a = NameToLayer(pair[0].get<std::string>()), b = NameToLayer(pair[1].get<std::string>());
      if (a < 0 || b < 0) {
        Log::Error("Project settings: ignoreCollisions names an unknown layer");
        continue;
      }
      SetLayersCollide(a, b, false);
    }
  }
}

const std::vector<std::string>& ProjectSettings::sceneList() {
  EnsureLoaded();
  return T().scenes;
}

int ProjectSettings::NameToLayer(const std::string& name) {
  EnsureLoaded();
  for (int i = 0; i < kLayerCount; ++i)
    if (!name.empty() && T().layers[i] == name) return i;
  return -1;
}

const std::string& ProjectSettings::LayerToName(int layer) {
  EnsureLoaded();
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? T().layers[layer] : none;
}

uint32_t ProjectSettings::GetMask(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (auto& n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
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
  for (auto& t : T().tags)
    if (t == tag) return true;
  return false;
}

bool ProjectSettings::LayersCollide(int a, int b) {
  EnsureLoaded();
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (T().collide[a] >> b) & 1u;
}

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
  return layer >= 0 && layer < kLayerCount ? T().collide[layer] : 0;
}

}  // namespace engine
