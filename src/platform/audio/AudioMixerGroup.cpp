#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace engine {

std::string AudioMixerGroup::Path() const { return mixer_ ? mixer_->name() + "/" + name_ : name_; }

float AudioMixerGroup::DbToGain(float db) {
  if (!(db > -80.0f)) return 0.0f;  // also catches NaN
  return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1.0f;
  int depth = 0;
  for (const AudioMixerGroup* g = this; g && depth < 64; g = g->parent_, ++depth) gain *= DbToGain(g->volumeDb_);
  return gain;
}

void FieldCodec<AudioMixerGroup*>::Read(AudioMixerGroup*& out, const Json& v, ReadContext&) {
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_string()) throw FieldError("expected a mixer group name \"Mixer/Group\"");
  // A scene's own mixers are read after its objects: unknown groups are reserved and checked
  // once the scene is running.
  out = AudioMixer::FindOrReserveGroup(v.get<std::string>());
  if (!out) throw FieldError("expected a mixer group name \"Mixer/Group\"");
}

}  // namespace engine
