/*
 * Keeps string settings in a map backed by a JSON file in the data directory. The first access
 * reads the file; lookups then use the map, while a change rewrites the whole file at once. A
 * missing, oversized or malformed file leaves the map empty, so callers get their defaults.
 */
#include "platform/core/Settings.h"

#include <map>

#include "platform/core/DataDirectory.h"
#include "platform/core/Json.h"
#include "platform/core/JsonReader.h"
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
  // Set before the read, so a missing or damaged file is tried and logged once, not at every
  // access.
  s.loaded = true;
  s.values.clear();
  auto text = DataDirectory::Read(kFile);
  if (!text) return;
  const std::string label = "Stored settings " + DataDirectory::FilePath(kFile).string();
  if (text->size() > Settings::kMaxFileBytes) {
    // Kept beside, as a damaged save is: the next change would write over it.
    std::string error;
    DataDirectory::WriteAtomic(std::string(kFile) + ".damaged", *text, &error);
    Log::Error(label + " are " + std::to_string(text->size()) + " bytes, more than " +
               std::to_string(Settings::kMaxFileBytes) + "; kept as " + kFile + ".damaged, starting from defaults");
    return;
  }
  std::string error;
  auto j = JsonReader::Parse(*text, label, &error);
  if (!j || !j->is_object()) {
    Log::Error((j ? label + ": expected an object" : error) + "; starting from defaults");
    return;
  }
  // Counted so that the log gets one line: three string members over the limit give "3 member(s)".
  // Members that are not strings take up no room.
  size_t tooMany = 0;
  for (auto it = j->begin(); it != j->end(); ++it) {
    if (!it.value().is_string())
      Log::Error("Stored setting '" + it.key() + "' in " + DataDirectory::FilePath(kFile).string() +
                 " is not a string; its default is used");
    else if (s.values.size() >= Settings::kMaxMembers) ++tooMany;
    else s.values[it.key()] = it.value().get<std::string>();
  }
  if (tooMany)
    Log::Error(label + ": " + std::to_string(tooMany) + " member(s) past the first " +
               std::to_string(Settings::kMaxMembers) + ", ignored");
}

// When the write fails, the new value still holds in memory for this run.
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
  // erase gives 0 for an absent key, which spares the write.
  if (S().values.erase(key)) Save();
}

// Only drops the flag; the next access clears the map and reads the file again, so values that
// could not be saved are lost.
void Settings::Reload() { S().loaded = false; }

}  // namespace engine
