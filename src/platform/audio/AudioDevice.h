// The OpenAL device and context the audio service mixes through: a real output, a loopback
// device that mixes into memory (headless runs and tests), or no device at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One open device with its current context. At most one exists at a time: OpenAL keeps a
/// single current context per process.
class AudioDevice {
 public:
  enum class Kind {
    None,      ///< OpenAL could not be opened: every call is a no-op, sounds only keep time
    Output,    ///< a real sound card (or OpenAL's own null output)
    Loopback,  ///< mixes into memory when Render is called
  };

  /// The system's default output; null when there is none.
  static std::unique_ptr<AudioDevice> OpenOutput();
  /// A loopback device mixing stereo float samples at `sampleRate`; null when the
  /// ALC_SOFT_loopback extension is missing.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 44100);
  /// A device that plays nothing (keeps the game running without OpenAL).
  static std::unique_ptr<AudioDevice> OpenNone();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The device whose context is current, or null.
  static AudioDevice* Current();

  Kind kind() const { return kind_; }
  /// True when OpenAL calls reach a context (Output and Loopback).
  bool live() const { return kind_ != Kind::None; }
  int sampleRate() const { return sampleRate_; }
  /// Unique per opened device, so buffers made for an earlier device are never reused.
  uint64_t generation() const { return generation_; }
  const std::string& description() const { return description_; }
  /// OpenAL can place stereo clips in space (AL_SOFT_source_spatialize).
  bool canSpatializeStereo() const { return spatializeStereo_; }

  /// Loopback only: mixes `frames` stereo frames into `out` (interleaved left, right).
  void Render(float* out, int frames);
  std::vector<float> Render(int frames);

  /// Buffers made on this device; deleted with their clip, the rest with the device.
  unsigned CreateBuffer();
  void DeleteBuffer(unsigned buffer);

 private:
  AudioDevice() = default;
  bool MakeCurrent();

  Kind kind_ = Kind::None;
  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  int sampleRate_ = 44100;
  uint64_t generation_ = 0;
  std::string description_;
  bool spatializeStereo_ = false;
  std::vector<unsigned> buffers_;
  void (*render_)(void*, void*, int) = nullptr;
};

}  // namespace engine
