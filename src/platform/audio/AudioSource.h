// A sound player on a game object: a clip with volume, pitch and looping, flat or positional with
// linear fall-off, routed through a mixer group.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace engine {

class AudioModule;

class AudioSource : public Component {
  VG_COMPONENT(AudioSource, Component)
 public:
  static void Reflect(TypeBuilder<AudioSource>& t);
  ~AudioSource() override;

  AudioClipPtr clip;
  float volume = 1.0f;  ///< 0..1
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  /// Starts playing each time the component is shown.
  bool playOnAwake = true;
  /// 0: flat (no position, no fall-off); 1: fully positional. Values between blend the fall-off.
  float spatialBlend = 0.0f;
  /// Full volume up to minDistance, then linear fall-off to silence at maxDistance.
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  /// Playback position in seconds.
  float time() const;
  void SetTime(float seconds);

  /// Plays `clip` once at `position`, fully positional, with no object to keep (one-shot
  /// sounds of the house: objects landing, doors far away).
  static void PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume = 1.0f,
                              AudioMixerGroup* group = nullptr, float minDistance = 1.0f, float maxDistance = 500.0f);

  /// The gain the device is given: volume, mute and the mixer chain.
  float OutputGain() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioModule;
  /// Pushes clip, gain, placement and fall-off to the voice; called by the module each frame.
  void Sync(bool placementOnly);
  void ReleaseVoice();
  bool EnsureVoice();
  /// True when the voice belongs to the module's device as it is now.
  bool HasVoice() const;

  AudioModule* module_ = nullptr;
  unsigned voice_ = 0;  // the device's voice
  uint64_t voiceGeneration_ = 0;
  unsigned boundBuffer_ = 0;  // the buffer attached to the voice
  uint64_t placedVersion_ = 0;
  // What the voice was last given, so unchanged settings are not sent again every frame.
  struct Pushed {
    float gain = -1;
    AudioDevice::VoiceShape shape;
    bool shaped = false;
  } pushed_;
  bool paused_ = false;
};

}  // namespace engine
