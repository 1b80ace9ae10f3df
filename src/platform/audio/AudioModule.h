// The audio service in the main loop: owns the sound device, mirrors listener and sound player
// placements every frame, and mixes the loopback device by game time in headless runs.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

namespace engine {

class AudioListener;
class AudioMixerGroup;
class AudioSource;

class AudioModule : public EngineModule {
 public:
  /// Headless engines (and runs with VIGILIA_AUDIO=loopback) mix into memory, frame by frame;
  /// windowed runs use the sound card and fall back to the loopback mix when there is none;
  /// VIGILIA_AUDIO=none opens nothing.
  AudioModule();
  explicit AudioModule(std::unique_ptr<AudioDevice> device);
  ~AudioModule() override;

  AudioDevice& device() { return *device_; }
  /// The engine's audio module, created on first use; null outside an engine.
  static AudioModule* Get();
  /// The engine's audio module if it exists already.
  static AudioModule* Find();

  AudioListener* activeListener() const;

  /// Starts keeping every mixed frame (loopback only), dropping an earlier recording.
  void StartRecording();
  /// Interleaved stereo samples mixed since StartRecording; recording stops.
  std::vector<float> StopRecording();
  bool recording() const { return recording_; }
  /// Mixes `seconds` of sound now, outside the frame loop (loopback only).
  void Mix(float seconds);
  int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

  void PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume, AudioMixerGroup* group,
                       float minDistance, float maxDistance);

  void OnLateUpdate(float dt) override;
  void OnSceneActivated(Scene& scene) override;
  int Priority() const override { return 100; }

  // Bookkeeping from the components.
  void Register(AudioSource* s);
  void Unregister(AudioSource* s);
  void RegisterListener(AudioListener* l);
  void UnregisterListener(AudioListener* l);
  /// Places the device's listener where the active listener is (also before a Play).
  void SyncListener();

 private:
  struct OneShot {
    unsigned voice;
    AudioClipPtr clip;
    float volume;
    AudioMixerGroup* group;
  };
  void UpdateOneShots();
  void MixFrames(long frames);

  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;  // in enabling order: the last is active
  std::vector<OneShot> oneShots_;
  bool recording_ = false;
  std::vector<float> recorded_;
  std::vector<float> scratch_;
  bool paused_ = false;
  std::vector<unsigned> pausedVoices_;
  double pendingFrames_ = 0;
};

}  // namespace engine
