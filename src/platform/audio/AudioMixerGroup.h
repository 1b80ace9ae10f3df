// One group of an audio mixer: a volume in decibels under a parent group, carried by the sound
// players routed into it.
#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// "Mixer/Group", as scene files name it.
  std::string Path() const;
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  void SetParent(AudioMixerGroup* parent) { parent_ = parent; }

  /// This group's own volume in decibels (-80 and below is silence).
  float volumeDb() const { return volumeDb_; }
  void SetVolumeDb(float db) { volumeDb_ = db; }
  /// The linear gain of this group and every group above it.
  float EffectiveGain() const;

  /// Decibels to a linear factor, with -80 dB and below taken as silence.
  static float DbToGain(float db);

 private:
  AudioMixer* mixer_;
  std::string name_;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0.0f;
};

/// Groups in scene files are "Mixer/Group" or "Mixer" (its master group). Mixers live as long as
/// the process, so a group pointer never dangles. An unknown name is logged and routes to no group.
template <>
struct FieldCodec<AudioMixerGroup*> {
  static constexpr FieldKind kind = FieldKind::String;
  static void Read(AudioMixerGroup*& out, const Json& v, ReadContext&);
  static Json Write(AudioMixerGroup* const& g, WriteContext&) { return g ? Json(g->Path()) : Json(nullptr); }
  static void Remap(AudioMixerGroup*&, const RemapContext&) {}
};

}  // namespace engine
