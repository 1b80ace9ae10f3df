// The audio backend of a machine without a sound system: nothing is heard, but each voice keeps
// its time as if it played, so the game's waits on sounds end when they would.
#pragma once

#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  NullAudioDevice();

  unsigned CreateBuffer(const AudioClip& clip, std::span<const int16_t> samples) override;
  void DeleteBuffer(unsigned buffer) override;
  unsigned CreateVoice() override;
  void DestroyVoice(unsigned voice) override;
  void SetVoiceBuffer(unsigned voice, unsigned buffer) override;
  void SetVoiceGain(unsigned, float) override {}
  void SetVoiceShape(unsigned voice, const VoiceShape& shape) override;
  void SetVoicePosition(unsigned, const Vec3&) override {}
  void PlayVoice(unsigned voice) override;
  void PauseVoice(unsigned voice) override;
  void ResumeVoice(unsigned voice) override;
  void StopVoice(unsigned voice) override;
  bool IsVoicePlaying(unsigned voice) const override;
  float VoiceOffset(unsigned voice) const override;
  void SetVoiceOffset(unsigned voice, float seconds) override;
  void SetListenerGain(float) override {}
  void PlaceListener(const Vec3&, const Vec3&, const Vec3&) override {}

 private:
  struct Voice {
    float length = 0;  // seconds of its buffer
    float pitch = 1;
    bool loop = false;
    double start = -1;   // real time it was last started or resumed; -1 while stopped or paused
    double offset = 0;   // seconds played before that
  };
  double Elapsed(const Voice& v) const;
  std::unordered_map<unsigned, float> buffers_;  // buffer: length in seconds
  std::unordered_map<unsigned, Voice> voices_;
  unsigned next_ = 1;
};

}  // namespace engine
