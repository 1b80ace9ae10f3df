/*
 * Holds the process's named mixers in one registry and builds their group trees from JSON. The
 * asset file is read once, on the first lookup by name or parameter; LoadMixers can later
 * reconfigure the same mixers in place. A group may be asked for before its mixer is described, so
 * FindOrReserveGroup makes a placeholder that Configure later adopts by name. The static functions
 * take the registry lock, directly or through Find, while the instance methods take none.
 */
#include "platform/audio/AudioMixer.h"

#include <mutex>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

// Recursive because the locked functions call each other: Find holds it while ReadAsset runs
// LoadMixers, and FindOrReserveGroup holds it across Find.
std::recursive_mutex registryMutex;

struct Registry {
  // Mixers are never destroyed: group pointers held by sound players stay valid.
  std::map<std::string, std::unique_ptr<AudioMixer>> mixers;
  bool assetRead = false;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

void ReadAsset(Registry& r) {
  if (r.assetRead) return;
  // Set before reading, so a missing or broken file is tried and logged once and not on every
  // lookup.
  r.assetRead = true;
  auto text = Resources::ReadText("audio/mixers.json");
  if (!text) return;
  std::string error;
  auto j = JsonReader::Parse(*text, "audio/mixers.json", &error);
  if (!j || !j->is_object()) {
    Log::Error(j ? "audio/mixers.json: not a JSON object of mixers" : error);
    return;
  }
  AudioMixer::LoadMixers(*j, "audio/mixers.json");
}

}  // namespace

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

// Changes only the group's live volume; the authored value stays in the Exposed entry for
// ClearFloat to restore.
bool AudioMixer::SetFloat(const std::string& parameter, float db) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) {
    Log::Error("audio mixer '" + name_ + "' exposes no parameter '" + parameter + "'");
    return false;
  }
  it->second.group->SetVolumeDb(db);
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  db = it->second.group->volumeDb();
  return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  it->second.group->SetVolumeDb(it->second.authored);
  return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> out;
  for (auto& [name, e] : exposed_) out.push_back(name);
  return out;
}

// Works in passes: described groups are taken in order, leftovers are appended, and only then are
// parents linked, so a group may name a parent listed after it. The first group in the list
// becomes the master. A description without usable groups leaves the existing ones untouched.
void AudioMixer::Configure(const Json& description, const std::string& source) {
  const std::string where = source + ": mixer '" + name_ + "'";
  described_ = true;
  const Json* groups = description.is_object() && description.contains("groups") ? &description["groups"] : nullptr;
  if (!groups || !groups->is_array() || groups->empty()) {
    Log::Error(where + ": expected a non-empty \"groups\" array");
    // A mixer just made by LoadMixers has no groups yet, and master() would be null without this
    // one.
    if (groups_.empty()) groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master"));
    return;
  }
  // Groups already handed out keep their identity; new ones are appended.
  std::vector<std::unique_ptr<AudioMixerGroup>> old = std::move(groups_);
  groups_.clear();
  exposed_.clear();
  authored_.clear();
  // Taking a group leaves a null in old, which is how the later loop tells leftovers from reused
  // groups. A name listed twice gets a new object the second time, and FindGroup keeps returning
  // the first.
  auto take = [&](const std::string& n) {
    for (auto& g : old)
      if (g && g->name() == n) return std::move(g);
    return std::make_unique<AudioMixerGroup>(this, n);
  };
  std::vector<std::string> parents;
  for (size_t i = 0; i < groups->size(); ++i) {
    const Json& g = (*groups)[i];
    // json's value() would throw for a name or parent of another kind.
    std::string name = g.is_object() && g.contains("name") && g["name"].is_string() ? g["name"].get<std::string>() : "";
    if (name.empty()) {
      Log::Error(where + ": group " + std::to_string(i) + " has no name");
      continue;
    }
    auto group = take(name);
    float volume = 0.0f;
    if (g.contains("volume")) {
      if (g["volume"].is_number()) volume = g["volume"].get<float>();
      else Log::Error(where + ", group '" + name + "': volume must be a number of decibels");
    }
    group->SetVolumeDb(volume);
    // Drops the link from the earlier configuration; the new one is set once all the groups exist.
    group->SetParent(nullptr);
    authored_[name] = volume;
    std::string parent;
    if (g.contains("parent")) {
      if (g["parent"].is_string()) parent = g["parent"].get<std::string>();
      else Log::Error(where + ", group '" + name + "': 'parent' must be the name of a group, put under the master group");
    }
    // One entry is pushed for each group pushed to groups_, and nameless groups skip both, so the
    // two lists share their indexes.
    parents.push_back(parent);
    if (g.contains("exposed") && g["exposed"].is_string())
      exposed_[g["exposed"].get<std::string>()] = Exposed{group.get(), volume};
    groups_.push_back(std::move(group));
  }
  // Groups that vanished from the description stay alive (someone may hold them), under master.
  for (auto& g : old)
    if (g) {
      parents.push_back("");
      groups_.push_back(std::move(g));
    }
  // The master at index 0 is passed over, so a parent written for it has no effect.
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (i == 0) continue;
    AudioMixerGroup* parent = parents[i].empty() ? master() : FindGroup(parents[i]);
    if (!parent || parent == groups_[i].get()) {
      Log::Error(where + ", group '" + groups_[i]->name() + "': unknown parent '" + parents[i] + "', put under the master group");
      parent = master();
    }
    groups_[i]->SetParent(parent);
  }
  // A cycle would loop forever when gains are multiplied up the chain.
  for (auto& g : groups_) {
    // A chain without a cycle cannot have more steps than there are groups. With Master, A and B,
    // where A and B name each other, the walk from A reaches a fourth step, more than 3, and A
    // moves under Master; B then ends there through A.
    int depth = 0;
    for (AudioMixerGroup* p = g->parent(); p; p = p->parent())
      if (++depth > static_cast<int>(groups_.size())) {
        Log::Error(where + ", group '" + g->name() + "': parents form a cycle, put under the master group");
        g->SetParent(g.get() == master() ? nullptr : master());
        break;
      }
  }
}

// Groups without an authored volume, such as reserved or dropped ones, go to 0 dB.
void AudioMixer::ResetToAuthored() {
  for (auto& g : groups_) {
    auto it = authored_.find(g->name());
    g->SetVolumeDb(it == authored_.end() ? 0.0f : it->second);
  }
}

AudioMixer* AudioMixer::Find(const std::string& name) {
  std::lock_guard lock(registryMutex);
  Registry& r = TheRegistry();
  ReadAsset(r);
  auto it = r.mixers.find(name);
  return it == r.mixers.end() ? nullptr : it->second.get();
}

AudioMixerGroup* AudioMixer::FindGroupByPath(const std::string& path) {
  const auto slash = path.find('/');
  AudioMixer* m = Find(path.substr(0, slash));
  if (!m) return nullptr;
  return slash == std::string::npos ? m->master() : m->FindGroup(path.substr(slash + 1));
}

// For "Music/Drums" with no mixer Music, this creates the mixer with a placeholder "Master" group,
// adds Drums under it and notes Drums in reserved_. Only a path with an empty mixer name gives
// null.
AudioMixerGroup* AudioMixer::FindOrReserveGroup(const std::string& path) {
  std::lock_guard lock(registryMutex);
  if (AudioMixerGroup* g = FindGroupByPath(path)) return g;
  const auto slash = path.find('/');
  const std::string mixerName = path.substr(0, slash);
  if (mixerName.empty()) return nullptr;
  auto& slot = TheRegistry().mixers[mixerName];
  if (!slot) {
    slot = std::make_unique<AudioMixer>(mixerName);
    slot->groups_.push_back(std::make_unique<AudioMixerGroup>(slot.get(), "Master"));
  }
  if (slash == std::string::npos) return slot->master();
  const std::string groupName = path.substr(slash + 1);
  if (AudioMixerGroup* g = slot->FindGroup(groupName)) return g;
  slot->groups_.push_back(std::make_unique<AudioMixerGroup>(slot.get(), groupName));
  slot->groups_.back()->SetParent(slot->master());
  slot->reserved_.push_back(groupName);
  return slot->groups_.back().get();
}

// A mixer that was never described is listed by its name alone; in a described one, each reserved
// group still lacking an authored volume is listed as "Mixer/Group".
std::vector<std::string> AudioMixer::UndescribedGroups() {
  std::lock_guard lock(registryMutex);
  std::vector<std::string> out;
  for (auto& [name, m] : TheRegistry().mixers) {
    if (!m->described_) {
      out.push_back(name);
      continue;
    }
    for (const std::string& g : m->reserved_)
      if (!m->authored_.count(g)) out.push_back(name + "/" + g);
  }
  return out;
}

void AudioMixer::LoadMixers(const Json& mixers, const std::string& source) {
  std::lock_guard lock(registryMutex);
  Registry& r = TheRegistry();
  if (!mixers.is_object()) {
    Log::Error(source + ": mixers must be an object of named mixers");
    return;
  }
  for (auto it = mixers.begin(); it != mixers.end(); ++it) {
    if (it.key() == "comment") continue;
    // An existing mixer is configured in place, since replacing the object would destroy groups
    // that others point to.
    auto& slot = r.mixers[it.key()];
    if (!slot) slot = std::make_unique<AudioMixer>(it.key());
    slot->Configure(it.value(), source);
  }
}

void AudioMixer::ResetAll() {
  std::lock_guard lock(registryMutex);
  for (auto& [name, m] : TheRegistry().mixers) m->ResetToAuthored();
}

// Mixers are searched in name order, so the first by name wins if two expose the same parameter.
AudioMixer* AudioMixer::FindByParameter(const std::string& parameter) {
  std::lock_guard lock(registryMutex);
  Registry& r = TheRegistry();
  ReadAsset(r);
  for (auto& [name, m] : r.mixers)
    if (m->exposed_.count(parameter)) return m.get();
  return nullptr;
}

}  // namespace engine
