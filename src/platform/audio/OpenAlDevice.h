// The audio backend on OpenAL Soft: a real output device or a loopback device that mixes into
// memory. Every OpenAL call of the engine is made here.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class OpenAlDevice : public AudioDevice {
 public:
  /// The system's default output, its back ends tried quietly; null when there is none.
  static std::unique_ptr<OpenAlDevice> OpenOutput();
  static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate);
  ~OpenAlDevice() override;

  void Render(float* out, int frames) override;
  unsigned CreateBuffer(const AudioClip& clip, std::span<const int16_t> samples) override;
  void DeleteBuffer(unsigned buffer) override;
  unsigned CreateVoice() override;
  void DestroyVoice(unsigned voice) override;
  void SetVoiceBuffer(unsigned voice, unsigned buffer) override;
  void SetVoiceGain(unsigned voice, float gain) override;
  void SetVoiceShape(unsigned voice, const VoiceShape& shape) override;
  void SetVoicePosition(unsigned voice, const Vec3& position) override;
  void PlayVoice(unsigned voice) override;
  void PauseVoice(unsigned voice) override;
  void ResumeVoice(unsigned voice) override;
  void StopVoice(unsigned voice) override;
  bool IsVoicePlaying(unsigned voice) const override;
  float VoiceOffset(unsigned voice) const override;
  void SetVoiceOffset(unsigned voice, float seconds) override;
  void SetListenerGain(float gain) override;
  void PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up) override;

 private:
  OpenAlDevice(Kind kind, int sampleRate, std::string description, void* device, void* context);
  bool MakeCurrent();
  bool Owns(unsigned voice) const;

  void* device_;   // ALCdevice*
  void* context_;  // ALCcontext*
  bool spatializeStereo_ = false;
  std::vector<unsigned> buffers_;
  std::unordered_set<unsigned> voices_;
  void (*render_)(void*, void*, int) = nullptr;
};

}  // namespace engine
