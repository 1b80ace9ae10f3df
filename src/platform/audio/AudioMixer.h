// Audio mixers: named trees of groups whose volumes scripts set through exposed parameters in
// decibels. Authored in assets/audio/mixers.json or in a scene's "audio" settings.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Json.h"

namespace engine {

class AudioMixer {
 public:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// The root group every other group of this mixer ends in.
  AudioMixerGroup* master() const { return groups_.empty() ? nullptr : groups_.front().get(); }
  AudioMixerGroup* FindGroup(const std::string& name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  /// Sets an exposed parameter (a group volume) in decibels; false when no parameter has that name.
  bool SetFloat(const std::string& parameter, float db);
  /// Reads an exposed parameter; false when there is none.
  bool GetFloat(const std::string& parameter, float& db) const;
  /// Puts a parameter back to its authored value.
  bool ClearFloat(const std::string& parameter);
  std::vector<std::string> ExposedParameters() const;

  /// Rebuilds this mixer from its description: {"groups": [{"name", "parent", "volume",
  /// "exposed"}...]}. `source` names the file for the log.
  void Configure(const Json& description, const std::string& source);
  /// Every group back to its authored volume.
  void ResetToAuthored();

  // ------------------------------------------------------------ the process's mixers
  /// The mixer of this name, reading assets/audio/mixers.json on first use; null when unknown.
  static AudioMixer* Find(const std::string& name);
  /// "Mixer/Group" or "Mixer" for its master group.
  static AudioMixerGroup* FindGroupByPath(const std::string& path);
  /// As FindGroupByPath, but an unknown group is reserved (a scene's own mixers are read after
  /// its objects): the group keeps its identity when its mixer is described later.
  static AudioMixerGroup* FindOrReserveGroup(const std::string& path);
  /// Names of groups reserved but never described (logged after a scene starts).
  static std::vector<std::string> UndescribedGroups();
  /// Adds or reconfigures mixers from a {"Name": {...}} block (scene settings).
  static void LoadMixers(const Json& mixers, const std::string& source);
  /// Every mixer's groups back to their authored volumes (at each scene change).
  static void ResetAll();
  /// The parameter of that name in whichever mixer exposes it (names are unique in practice).
  static AudioMixer* FindByParameter(const std::string& parameter);

 private:
  struct Exposed {
    AudioMixerGroup* group;
    float authored;
  };
  std::string name_;
  bool described_ = false;
  std::vector<std::string> reserved_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, float> authored_;  // group name -> volume
  std::map<std::string, Exposed> exposed_;
};

}  // namespace engine
