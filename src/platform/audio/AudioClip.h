// A sound clip: 16-bit samples read from a WAV or Ogg Vorbis asset under assets/audio/. A clip
// loaded by name holds only its format and length; its file is decoded when the sound device
// first takes it, and from then on only the device holds the samples.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class AudioDevice;

class AudioClip {
 public:
  /// A clip by asset name, relative to assets/audio/ ("generated/puerta_cruje_1"); the
  /// extension may be left out (.ogg, then .wav, is tried). Loaded once and shared. A missing
  /// or unreadable file is logged and yields null.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  /// Decodes a clip from the bytes of a WAV or Ogg Vorbis file; `name` is only for the log.
  static std::shared_ptr<AudioClip> FromFileData(const std::string& name, const std::vector<uint8_t>& bytes);
  /// A clip made in code (tests, generated tones): interleaved samples in -1..1.
  static std::shared_ptr<AudioClip> FromSamples(const std::string& name, const std::vector<float>& samples,
                                                int channels, int sampleRate);
  /// A clip that stands for a missing asset: keeps the name, plays silence.
  static std::shared_ptr<AudioClip> Missing(const std::string& name);
  /// Forgets the shared clips (tests that rewrite assets).
  static void ClearCache();

  /// The clip's own name: the file name without folder or extension ("paso_1"), as the
  /// subtitle tables key voice lines.
  const std::string& name() const { return name_; }
  /// The name it was loaded by ("generated/paso_1"), as scene files write it.
  const std::string& assetName() const { return assetName_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  size_t samples() const { return frames_; }  ///< frames per channel
  float length() const { return sampleRate_ ? static_cast<float>(samples()) / sampleRate_ : 0.0f; }
  bool empty() const { return frames_ == 0; }
  /// A long clip loaded by name from an Ogg Vorbis file, played from the file as it goes
  /// rather than held decoded (see `AudioDevice::CreateStream`).
  bool streamed() const { return streamed_; }
  /// Clips of at least this many seconds are streamed.
  static constexpr float kStreamedFromSeconds = 6.0f;
  /// The interleaved samples: a copy of those held by a clip made in code or from bytes, or the
  /// file of a clip loaded by name decoded anew (empty, logged, when it no longer decodes).
  std::vector<int16_t> Samples() const;

  AudioClip() = default;
  /// Frees the clip's buffer on the device that made it, if that device is still open.
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The device's buffer holding this clip (made on first use, decoding the file of a clip
  /// loaded by name; 0 for an empty clip, one whose file no longer decodes, or when the device
  /// refuses it).
  unsigned BufferFor(AudioDevice& device);

 private:
  std::string name_;
  std::string assetName_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  size_t frames_ = 0;
  std::string file_;           // the resource a clip loaded by name decodes from; empty otherwise
  std::vector<int16_t> data_;  // the samples of a clip made in code or from bytes
  bool unreadable_ = false;
  bool streamed_ = false;
  std::mutex bufferMutex_;
  unsigned buffer_ = 0;
  uint64_t bufferGeneration_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Clips in scene files are asset names; a missing clip is logged and kept as a silent stand-in.
template <>
struct FieldCodec<AudioClipPtr> {
  static constexpr FieldKind kind = FieldKind::String;
  static void Read(AudioClipPtr& out, const Json& v, ReadContext&);
  static Json Write(const AudioClipPtr& c, WriteContext&) { return c ? Json(c->assetName()) : Json(nullptr); }
  static void Remap(AudioClipPtr&, const RemapContext&) {}
};

}  // namespace engine
