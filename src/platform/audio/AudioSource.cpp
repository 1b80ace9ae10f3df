#include "platform/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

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

// The engine looks down +Z with +X to the right; OpenAL's frame has +X right of -Z.
void ToAl(const Vec3& v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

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

void AudioSource::OnEnable() {
  module_ = AudioModule::Get();
  if (module_) module_->Register(this);
  if (playOnAwake) Play();
}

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

bool AudioSource::EnsureVoice() {
  if (!module_ || !module_->device().live()) return false;
  AudioDevice& dev = module_->device();
  if (voice_ && voiceGeneration_ == dev.generation()) return true;
  voice_ = 0;
  ALuint s = 0;
  alGetError();  // an earlier refused call (a seek past the end) must not read as this one failing
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("audio: out of voices for '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
    return false;
  }
  voice_ = s;
  voiceGeneration_ = dev.generation();
  boundBuffer_ = 0;
  placedVersion_ = 0;
  pushed_ = Pushed{};
  return true;
}

void AudioSource::ReleaseVoice() {
  if (voice_ && module_ && module_->device().live() && voiceGeneration_ == module_->device().generation()) {
    ALuint s = voice_;
    alSourceStop(s);
    alDeleteSources(1, &s);
  }
  voice_ = 0;
  boundBuffer_ = 0;
  silentStart_ = -1;
}

void AudioSource::Sync(bool placementOnly) {
  if (!voice_) return;
  const ALuint s = voice_;
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float minD = std::max(0.0f, minDistance);
  const float maxD = std::max(minD + 1e-3f, maxDistance);
  if (!placementOnly) {
    float gain = OutputGain();
    if (blend > 0.0f && blend < 1.0f) {
      // OpenAL fades only all or nothing; a partial blend fades by hand.
      float d = 0.0f;
      if (AudioListener* l = module_->activeListener()) d = glm::length(transform().position() - l->transform().position());
      gain *= math::Lerp(1.0f, LinearFallOff(d, minD, maxD), blend);
    }
    const Pushed want{gain, std::clamp(pitch, 0.01f, 8.0f), blend, minD, maxD, loop ? 1 : 0};
    if (want.gain != pushed_.gain) {
      alSourcef(s, AL_GAIN, want.gain);
      pushed_.gain = want.gain;
    }
    if (!(want == pushed_)) {
      alSourcef(s, AL_PITCH, want.pitch);
      alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
      alSourcei(s, AL_SOURCE_RELATIVE, blend > 0.0f ? AL_FALSE : AL_TRUE);
      alSourcef(s, AL_REFERENCE_DISTANCE, minD);
      alSourcef(s, AL_MAX_DISTANCE, maxD);
      alSourcef(s, AL_ROLLOFF_FACTOR, blend >= 1.0f ? 1.0f : 0.0f);
      if (module_->device().canSpatializeStereo())
        alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, blend > 0.0f ? AL_TRUE : AL_FALSE);
      if (blend <= 0.0f) alSource3f(s, AL_POSITION, 0, 0, 0);
      pushed_ = want;
      placedVersion_ = 0;
    }
  }
  if (blend > 0.0f) {
    const uint64_t v = transform().version();
    if (v != placedVersion_) {
      float p[3];
      ToAl(transform().position(), p);
      alSourcefv(s, AL_POSITION, p);
      placedVersion_ = v;
    }
  }
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() && !module_) return;
  if (!clip) return;
  paused_ = false;
  if (!module_ || !module_->device().live()) {
    silentStart_ = Time::realtimeSinceStartup();
    silentOffset_ = 0;
    return;
  }
  if (!EnsureVoice()) return;
  const ALuint s = voice_;
  alSourceStop(s);
  const unsigned buffer = clip->BufferFor(module_->device());
  // Compared by buffer, not by clip: a new clip may be made where a released one lay, while a
  // buffer still attached to a voice cannot be deleted and so its name cannot come back.
  if (boundBuffer_ != buffer) {
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    boundBuffer_ = buffer;
  }
  if (!buffer) return;  // a missing clip plays silence
  module_->SyncListener();
  Sync(false);
  alSourceRewind(s);
  alSourcePlay(s);
}

void AudioSource::Stop() {
  paused_ = false;
  silentStart_ = -1;
  if (voice_ && module_ && module_->device().live()) alSourceStop(voice_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  if (voice_ && module_ && module_->device().live()) alSourcePause(voice_);
  if (silentStart_ >= 0) {
    silentOffset_ += Time::realtimeSinceStartup() - silentStart_;
    silentStart_ = -1;
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_ && module_ && module_->device().live()) alSourcePlay(voice_);
  else silentStart_ = Time::realtimeSinceStartup();
}

bool AudioSource::isPlaying() const {
  if (!clip || paused_) return false;
  if (module_ && module_->device().live()) {
    if (!voice_) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  if (silentStart_ < 0) return false;
  if (loop) return true;
  const double elapsed = (Time::realtimeSinceStartup() - silentStart_ + silentOffset_) * std::max(pitch, 0.01f);
  return elapsed < clip->length();
}

float AudioSource::time() const {
  if (voice_ && module_ && module_->device().live()) {
    ALfloat t = 0;
    alGetSourcef(voice_, AL_SEC_OFFSET, &t);
    return t;
  }
  if (silentStart_ < 0 || !clip) return 0.0f;
  return static_cast<float>(Time::realtimeSinceStartup() - silentStart_ + silentOffset_);
}

void AudioSource::SetTime(float seconds) {
  if (voice_ && module_ && module_->device().live()) alSourcef(voice_, AL_SEC_OFFSET, std::max(0.0f, seconds));
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume, AudioMixerGroup* group,
                                  float minDistance, float maxDistance) {
  if (AudioModule* m = AudioModule::Get()) m->PlayClipAtPoint(clip, position, volume, group, minDistance, maxDistance);
}

}  // namespace engine
