// The seam between the audio service and the platform's sound system: one interface for the
// device, its buffers and voices, with an OpenAL backend (a real output, or a loopback that
// mixes into memory for headless runs and tests) and a null backend that plays nothing but
// keeps each voice's time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class AudioClip;

/// At most one device is current at a time (OpenAL keeps one current context per process).
/// Voices and buffers are small numbers, 0 meaning none; every call on 0 or on a voice of an
/// earlier device does nothing, so callers need no test of their own.
class AudioDevice {
 public:
  enum class Kind {
    None,      ///< no sound system: voices only keep time
    Output,    ///< a real sound card (or OpenAL's own null output)
    Loopback,  ///< mixes into memory when Render is called
  };

  /// The system's default output, tried quietly; null (one line said) when there is none.
  static std::unique_ptr<AudioDevice> OpenOutput();
  /// A loopback device mixing stereo float samples at `sampleRate`; null when the sound system
  /// has none.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 44100);
  /// A device that plays nothing and keeps the game running without a sound system.
  static std::unique_ptr<AudioDevice> OpenNone();

  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The device made last and still open, or null.
  static AudioDevice* Current();

  Kind kind() const { return kind_; }
  /// True when sound is really mixed (Output and Loopback).
  bool live() const { return kind_ != Kind::None; }
  int sampleRate() const { return sampleRate_; }
  /// Unique per opened device, so voices and buffers made for an earlier one are never reused.
  uint64_t generation() const { return generation_; }
  const std::string& description() const { return description_; }

  /// Loopback only: mixes `frames` stereo frames into `out` (interleaved left, right); silence
  /// from the others.
  virtual void Render(float* out, int frames);
  std::vector<float> Render(int frames);

  // ------------------------------------------------------------ buffers
  /// A buffer holding `samples`, the clip's interleaved samples (the device copies them; none
  /// are handed to a device that is not live); 0 when the device refuses them (logged).
  virtual unsigned CreateBuffer(const AudioClip& clip, std::span<const int16_t> samples) = 0;
  virtual void DeleteBuffer(unsigned buffer) = 0;
  /// A long clip played from its Ogg Vorbis file as it goes: what `CreateBuffer` gives, but a
  /// voice handed it decodes a fraction of a second ahead of what is heard instead of holding
  /// the whole clip. Deleted with `DeleteBuffer`. 0 when the device cannot stream (the clip
  /// then takes a buffer).
  virtual unsigned CreateStream(const AudioClip& clip, std::shared_ptr<const std::vector<uint8_t>> file);
  /// Decodes ahead for every voice playing a stream; called every frame and between the pieces
  /// of a loopback mix.
  virtual void FeedStreams() {}

  // ------------------------------------------------------------ voices
  /// How a voice is heard. Positional voices are placed in the world and fade linearly from
  /// `minDistance` to silence at `maxDistance` when `fallOff`; others play as they are.
  struct VoiceShape {
    float pitch = 1.0f;
    bool loop = false;
    bool positional = false;
    bool fallOff = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool operator==(const VoiceShape&) const = default;
  };
  /// A new voice; 0 when the device has no more.
  virtual unsigned CreateVoice() = 0;
  virtual void DestroyVoice(unsigned voice) = 0;
  virtual void SetVoiceBuffer(unsigned voice, unsigned buffer) = 0;
  virtual void SetVoiceGain(unsigned voice, float gain) = 0;
  virtual void SetVoiceShape(unsigned voice, const VoiceShape& shape) = 0;
  /// World position (engine axes) of a positional voice.
  virtual void SetVoicePosition(unsigned voice, const Vec3& position) = 0;
  /// From the start of its buffer.
  virtual void PlayVoice(unsigned voice) = 0;
  virtual void PauseVoice(unsigned voice) = 0;
  /// Goes on from where a pause left it.
  virtual void ResumeVoice(unsigned voice) = 0;
  virtual void StopVoice(unsigned voice) = 0;
  virtual bool IsVoicePlaying(unsigned voice) const = 0;
  /// Seconds into its buffer.
  virtual float VoiceOffset(unsigned voice) const = 0;
  virtual void SetVoiceOffset(unsigned voice, float seconds) = 0;

  // ------------------------------------------------------------ listener
  virtual void SetListenerGain(float gain) = 0;
  virtual void PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;

 protected:
  AudioDevice(Kind kind, int sampleRate, std::string description);

 private:
  Kind kind_;
  int sampleRate_;
  uint64_t generation_;
  std::string description_;
};

}  // namespace engine
