// The audio backend on OpenAL Soft: a real output device or a loopback device that mixes into
// memory. Every OpenAL call of the engine is made here.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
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
  unsigned CreateStream(const AudioClip& clip, std::shared_ptr<const std::vector<uint8_t>> file) override;
  void FeedStreams() override;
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
  // A clip to stream: its file, shared by every voice that plays it.
  struct StreamSource {
    std::shared_ptr<const std::vector<uint8_t>> file;
    std::string name;
    size_t frames = 0;
  };
  struct StreamingVoice;

  OpenAlDevice(Kind kind, int sampleRate, std::string description, void* device, void* context);
  bool MakeCurrent();
  bool Owns(unsigned voice) const;
  StreamingVoice* Streaming(unsigned voice) const;
  void EndStreaming(unsigned voice);
  /// Empties the voice's queue and fills it again from `frame` of its clip.
  void Requeue(StreamingVoice& s, size_t frame);
  /// Decodes the next piece into `buffer` and queues it; false at the end of a clip that does
  /// not loop.
  bool QueueNext(StreamingVoice& s, unsigned buffer);

  void* device_;   // ALCdevice*
  void* context_;  // ALCcontext*
  bool spatializeStereo_ = false;
  std::vector<unsigned> buffers_;
  std::unordered_set<unsigned> voices_;
  std::unordered_map<unsigned, StreamSource> streams_;  // by the handle `CreateStream` gave
  unsigned nextStream_ = 0;
  std::unordered_map<unsigned, std::unique_ptr<StreamingVoice>> streaming_;  // by voice
  void (*render_)(void*, void*, int) = nullptr;
};

}  // namespace engine
