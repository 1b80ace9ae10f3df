/*
 * Plays one clip at a time through one device voice, taken on the first Play and kept for later
 * ones until the component is disabled or destroyed. Play and the module's updates call Sync,
 * which pushes the fields to the device and skips values that have not changed since the last
 * push. Device calls are guarded by HasVoice or EnsureVoice, so a voice from another device
 * generation counts as none.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
}

namespace {

// With limits 1 and 11, a distance of 6 gives 0.5. Equal limits never reach the division, since
// one of the two tests above it returns first.
float LinearFallOff(float distance, float minD, float maxD) {
  if (distance <= minD) return 1.0f;
  if (distance >= maxD) return 0.0f;
  return 1.0f - (distance - minD) / (maxD - minD);
}

}  // namespace

AudioSource::~AudioSource() {
  if (module_) module_->Unregister(this);
  ReleaseVoice();
}

// module_ is set before Play, which cannot get a voice without it. With playOnAwake the clip
// starts again each time the component is enabled.
void AudioSource::OnEnable() {
  module_ = AudioModule::Get();
  if (module_) module_->Register(this);
  if (playOnAwake) Play();
}

// module_ is cleared last because stopping and releasing the voice go through it. A second call,
// as from OnDestroy, finds no module and changes nothing.
void AudioSource::OnDisable() {
  Stop();
  ReleaseVoice();
  if (module_) module_->Unregister(this);
  module_ = nullptr;
}

void AudioSource::OnDestroy() { OnDisable(); }

float AudioSource::OutputGain() const {
  if (mute) return 0.0f;
  float g = std::clamp(volume, 0.0f, 1.0f);
  if (outputAudioMixerGroup) g *= outputAudioMixerGroup->EffectiveGain();
  return g;
}

bool AudioSource::HasVoice() const {
  return voice_ && module_ && voiceGeneration_ == module_->device().generation();
}

bool AudioSource::EnsureVoice() {
  if (!module_) return false;
  if (HasVoice()) return true;
  AudioDevice& dev = module_->device();
  voice_ = dev.CreateVoice();
  if (!voice_) {
    Log::Error("audio: out of voices for '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
    return false;
  }
  voiceGeneration_ = dev.generation();
  // What was sent to an earlier voice does not hold for a new one, so the bound buffer, the
  // placement and the pushed values are forgotten.
  boundBuffer_ = 0;
  placedVersion_ = 0;
  pushed_ = Pushed{};
  return true;
}

void AudioSource::ReleaseVoice() {
  if (HasVoice()) module_->device().DestroyVoice(voice_);
  voice_ = 0;
  boundBuffer_ = 0;
}

void AudioSource::Sync(bool placementOnly) {
  if (!HasVoice()) return;
  AudioDevice& dev = module_->device();
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float minD = std::max(0.0f, minDistance);
  // The small gap keeps the fade range from being empty or reversed.
  const float maxD = std::max(minD + 1e-3f, maxDistance);
  if (!placementOnly) {
    float gain = OutputGain();
    if (blend > 0.0f && blend < 1.0f) {
      // The device fades only all or nothing; a partial blend fades by hand.
      float d = 0.0f;
      if (AudioListener* l = module_->activeListener()) d = glm::length(transform().position() - l->transform().position());
      // With a blend of 0.5 and a fall-off of 0.5 the gain is multiplied by 0.75. Without a
      // listener the distance stays 0 and nothing is faded.
      gain *= math::Lerp(1.0f, LinearFallOff(d, minD, maxD), blend);
    }
    if (gain != pushed_.gain) {
      dev.SetVoiceGain(voice_, gain);
      pushed_.gain = gain;
    }
    // The device's own fade is switched on only at full blend; at a partial one it would come on
    // top of the fade above.
    const AudioDevice::VoiceShape shape{std::clamp(pitch, 0.01f, 8.0f), loop, blend > 0.0f, blend >= 1.0f, minD, maxD};
    if (!pushed_.shaped || !(shape == pushed_.shape)) {
      dev.SetVoiceShape(voice_, shape);
      pushed_.shape = shape;
      pushed_.shaped = true;
      // Forces the position to be sent again below, as a voice that was not positional until now
      // has not been following the transform.
      placedVersion_ = 0;
    }
  }
  if (blend > 0.0f) {
    const uint64_t v = transform().version();
    if (v != placedVersion_) {
      dev.SetVoicePosition(voice_, transform().position());
      placedVersion_ = v;
    }
  }
}

void AudioSource::Play() {
  // Having a module is enough, so the call from OnEnable passes whatever isActiveAndEnabled
  // reports at that point.
  if (!isActiveAndEnabled() && !module_) return;
  if (!clip) return;
  paused_ = false;
  if (!EnsureVoice()) return;
  AudioDevice& dev = module_->device();
  // Makes Play a restart from the beginning; OpenAL also refuses a new buffer on a voice that is
  // playing or paused.
  dev.StopVoice(voice_);
  const unsigned buffer = clip->BufferFor(dev);
  // Compared by buffer, not by clip: a new clip may be made where a released one lay, while a
  // buffer still attached to a voice cannot be deleted and so its name cannot come back.
  if (boundBuffer_ != buffer) {
    dev.SetVoiceBuffer(voice_, buffer);
    boundBuffer_ = buffer;
  }
  if (!buffer) return;  // a missing clip plays silence
  // Listener, gain and position are set before the voice starts, so the first samples do not sound
  // from an old place.
  module_->SyncListener();
  Sync(false);
  dev.PlayVoice(voice_);
}

void AudioSource::Stop() {
  paused_ = false;
  if (HasVoice()) module_->device().StopVoice(voice_);
}

// isPlaying is false once paused, so a second Pause does nothing; it also guarantees a voice and a
// module here.
void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  module_->device().PauseVoice(voice_);
}

// Play and Stop clear paused_, so UnPause after either has no effect.
void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (HasVoice()) module_->device().ResumeVoice(voice_);
}

bool AudioSource::isPlaying() const {
  if (!clip || paused_ || !HasVoice()) return false;
  return module_->device().IsVoicePlaying(voice_);
}

float AudioSource::time() const { return HasVoice() ? module_->device().VoiceOffset(voice_) : 0.0f; }

// Without a voice the time is dropped, not kept for the next Play.
void AudioSource::SetTime(float seconds) {
  if (HasVoice()) module_->device().SetVoiceOffset(voice_, seconds);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume, AudioMixerGroup* group,
                                  float minDistance, float maxDistance) {
  if (AudioModule* m = AudioModule::Get()) m->PlayClipAtPoint(clip, position, volume, group, minDistance, maxDistance);
}

}  // namespace engine
