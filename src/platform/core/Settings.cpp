#include "platform/core/Settings.h"

#include <map>

#include "platform/core/DataDirectory.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFile = "settings.json";

struct Store {
  bool loaded = false;
  std::map<std::string, std::string> values;
};

Store& S() {
  static Store s;
  return s;
}

void EnsureLoaded() {
  Store& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  auto text = DataDirectory::Read(kFile);
  if (!text) return;
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Stored settings " + DataDirectory::FilePath(kFile).string() +
               " are damaged; starting from defaults");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_string())
      s.values[it.key()] = it.value().get<std::string>();
    else
      Log::Error("Stored setting '" + it.key() + "' in " + DataDirectory::FilePath(kFile).string() +
                 " is not a string; its default is used");
  }
}

void Save() {
  Json j = Json::object();
  for (auto& [k, v] : S().values) j[k] = v;
  std::string error;
  if (!DataDirectory::WriteAtomic(kFile, j.dump(2), &error)) Log::Error("Cannot save settings: " + error);
}

}  // namespace

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  auto it = S().values.find(key);
  return it == S().values.end() ? defaultValue : it->second;
}

void Settings::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  S().values[key] = value;
  Save();
}

bool Settings::HasKey(const std::string& key) {
  EnsureLoaded();
  return S().values.contains(key);
}

void Settings::DeleteKey(const std::string& key) {
  EnsureLoaded();
  if (S().values.erase(key)) Save();
}

void Settings::Reload() { S().loaded = false; }

}  // namespace engine
