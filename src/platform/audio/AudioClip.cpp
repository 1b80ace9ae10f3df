#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <map>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <vorbis/vorbisfile.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OggStream.h"
#include "platform/core/AssetCache.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

AssetCache<AudioClip>& Cache() {
  static AssetCache<AudioClip> cache;
  return cache;
}

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int16_t ToInt16(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

struct Decoded {
  int channels = 0;
  int sampleRate = 0;
  size_t frames = 0;
  std::vector<int16_t> data;  // left empty when only the header is read
};

// RIFF/WAVE with integer PCM of 8, 16, 24 or 32 bits, or 32-bit float, mono or stereo.
// With `headerOnly` the format is checked and the length counted, and no sample converted.
bool DecodeWav(const std::vector<uint8_t>& b, Decoded& out, std::string& error, bool headerOnly) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    size_t avail = std::min(size, b.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      if (format == 0xFFFE && avail >= 26) format = U16(chunk + 8 + 24);  // extensible: sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = avail;
    }
    pos = body + size + (size & 1);
  }
  if (!format) { error = "no fmt chunk"; return false; }
  if (!data) { error = "no data chunk"; return false; }
  if (channels < 1 || channels > 2) { error = "only mono and stereo are supported, found " + std::to_string(channels) + " channels"; return false; }
  if (rate <= 0) { error = "bad sample rate"; return false; }
  const bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return false;
  }
  const size_t bytesPer = bits / 8;
  const size_t count = dataSize / bytesPer / channels * channels;
  out.channels = channels;
  out.sampleRate = rate;
  out.frames = count / channels;
  if (headerOnly) return true;
  out.data.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* s = data + i * bytesPer;
    int16_t v = 0;
    if (isFloat) {
      float f;
      std::memcpy(&f, s, 4);
      v = ToInt16(f);
    } else if (bits == 8) {
      v = static_cast<int16_t>((static_cast<int>(s[0]) - 128) << 8);
    } else if (bits == 16) {
      v = static_cast<int16_t>(U16(s));
    } else if (bits == 24) {
      v = static_cast<int16_t>(s[1] | (s[2] << 8));
    } else {
      v = static_cast<int16_t>(s[2] | (s[3] << 8));
    }
    out.data[i] = v;
  }
  return true;
}

// Reads from the clip's bytes in memory for the Vorbis file reader.
struct MemoryStream {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryStream*>(source);
  const size_t want = size && count <= SIZE_MAX / size ? size * count : 0;
  const size_t n = std::min(want, m->bytes->size() - m->at);
  std::memcpy(into, m->bytes->data() + m->at, n);
  m->at += n;
  return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryStream*>(source);
  const ogg_int64_t size = static_cast<ogg_int64_t>(m->bytes->size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at) : size;
  if (offset > size || offset < -size) return -1;
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  m->at = static_cast<size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

// With `headerOnly` the stream is opened, its first sound decoded to be sure there is some, and
// its length read from the last page, without decoding the rest.
bool DecodeOgg(const std::vector<uint8_t>& b, Decoded& out, std::string& error, bool headerOnly) {
  // The reference decoder: a damaged stream is refused without losing memory or reading past it.
  MemoryStream stream{&b};
  OggVorbis_File file;
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (const int code = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); code != 0) {
    error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(std::min<long>(info->rate, std::numeric_limits<int>::max())) : 0;
  std::vector<int16_t> all;
  bool damaged = false;
  ogg_int64_t total = -1;  // frames in the whole stream, read when only the header is wanted
  if (channels >= 1 && rate >= 1) {
    char chunk[16384];
    for (;;) {
      const long got = ReadOggPiece(file, chunk, sizeof chunk, channels);
      if (got < 0) damaged = true;
      if (got <= 0) break;
      const size_t at = all.size();
      all.resize(at + static_cast<size_t>(got) / 2);
      std::memcpy(all.data() + at, chunk, static_cast<size_t>(got) / 2 * 2);
      if (headerOnly && (total = ov_pcm_total(&file, -1)) >= 0) break;
    }
  }
  ov_clear(&file);
  if (channels < 1) { error = "no channels"; return false; }
  if (rate < 1) { error = "no sample rate"; return false; }
  if (damaged && all.empty()) { error = "not a readable Ogg Vorbis stream (no sound decoded)"; return false; }
  all.resize(all.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
  const int frames = static_cast<int>(all.size() / static_cast<size_t>(channels));
  out.sampleRate = rate;
  if (headerOnly) {
    out.channels = std::min(channels, 2);
    out.frames = total >= 0 ? static_cast<size_t>(total) : static_cast<size_t>(frames);
    return true;
  }
  out.frames = static_cast<size_t>(frames);
  if (channels <= 2) {
    out.channels = channels;
    out.data = std::move(all);
  } else {
    // Folded to stereo: front left and right, the rest shared evenly.
    out.channels = 2;
    out.data.resize(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
      float l = all[f * channels], r = all[f * channels + 1];
      for (int c = 2; c < channels; ++c) {
        l += 0.5f * all[f * channels + c];
        r += 0.5f * all[f * channels + c];
      }
      out.data[f * 2] = static_cast<int16_t>(std::clamp(l, -32768.0f, 32767.0f));
      out.data[f * 2 + 1] = static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
    }
  }
  return true;
}

// "voces/es/risa_1.ogg" -> "risa_1".
std::string BaseName(const std::string& asset) {
  std::string n = asset.substr(asset.find_last_of('/') == std::string::npos ? 0 : asset.find_last_of('/') + 1);
  for (const char* ext : {".ogg", ".wav", ".OGG", ".WAV"})
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ext) == 0) n.resize(n.size() - 4);
  return n;
}

bool IsOgg(const std::vector<uint8_t>& bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

// The clip's samples, or only its header; false with the reason logged, naming the clip.
bool Decode(const std::string& name, const std::vector<uint8_t>& bytes, Decoded& d, bool headerOnly) {
  std::string error;
  bool ok = false;
  if (IsOgg(bytes)) ok = DecodeOgg(bytes, d, error, headerOnly);
  else ok = DecodeWav(bytes, d, error, headerOnly);
  if (!ok) Log::Error("audio clip '" + name + "': " + error);
  return ok;
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& resource) {
  auto text = Resources::ReadText(resource);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace

AudioClipPtr AudioClip::FromFileData(const std::string& name, const std::vector<uint8_t>& bytes) {
  Decoded d;
  if (!Decode(name, bytes, d, false)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = BaseName(name);
  clip->assetName_ = name;
  clip->channels_ = d.channels;
  clip->sampleRate_ = d.sampleRate;
  clip->frames_ = d.frames;
  clip->data_ = std::move(d.data);
  return clip;
}

AudioClipPtr AudioClip::FromSamples(const std::string& name, const std::vector<float>& samples, int channels,
                                    int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = BaseName(name);
  clip->assetName_ = name;
  clip->channels_ = std::clamp(channels, 1, 2);
  clip->sampleRate_ = sampleRate > 0 ? sampleRate : 44100;
  const size_t frames = samples.size() / static_cast<size_t>(clip->channels_);
  clip->data_.reserve(frames * clip->channels_);
  for (size_t i = 0; i < frames * clip->channels_; ++i) clip->data_.push_back(ToInt16(samples[i]));
  clip->frames_ = frames;
  return clip;
}

AudioClipPtr AudioClip::Missing(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = BaseName(name);
  clip->assetName_ = name;
  return clip;
}

AudioClipPtr AudioClip::Load(const std::string& name) {
  AudioClipPtr clip;
  if (Cache().TryGet(name, &clip) && clip) return clip;
  // A sound that is not there is looked for again next time: sounds are asked for when they are
  // played, not every frame, and one may be written meanwhile. One that is there but broken is
  // decoded, and said, once.
  const std::string stem = name;
  const std::vector<std::string> candidates = {stem, stem + ".ogg", stem + ".wav"};
  for (const std::string& c : candidates) {
    const std::string resource = "audio/" + c;
    if (!Resources::Exists(resource)) continue;
    auto bytes = ReadBytes(resource);
    if (!bytes) continue;
    // Only the header is read now: the samples are decoded when a device first takes them, and
    // the device keeps them from then on, so a clip never played costs no memory and one played
    // is not held twice.
    return Cache().GetOrLoad(name, [&]() -> AudioClipPtr {
      Decoded d;
      if (!Decode(name, *bytes, d, true)) return nullptr;
      auto made = std::make_shared<AudioClip>();
      made->name_ = BaseName(name);
      made->assetName_ = name;
      made->file_ = resource;
      made->channels_ = d.channels;
      made->sampleRate_ = d.sampleRate;
      made->frames_ = d.frames;
      made->streamed_ = IsOgg(*bytes) && made->length() >= kStreamedFromSeconds;
      return made;
    });
  }
  Log::Error("audio clip '" + name + "' not found in " + Resources::Path("audio").string());
  return nullptr;
}

void AudioClip::ClearCache() { Cache().Clear(); }

AudioClip::~AudioClip() {
  AudioDevice* device = AudioDevice::Current();
  if (buffer_ && device && device->generation() == bufferGeneration_) device->DeleteBuffer(buffer_);
}

std::vector<int16_t> AudioClip::Samples() const {
  if (file_.empty()) return data_;
  auto bytes = ReadBytes(file_);
  Decoded d;
  if (!bytes) {
    Log::Error("audio clip '" + assetName_ + "': " + Resources::Path(file_).string() + " can no longer be read");
    return {};
  }
  if (!Decode(assetName_, *bytes, d, false)) return {};
  return std::move(d.data);
}

unsigned AudioClip::BufferFor(AudioDevice& device) {
  if (empty()) return 0;
  std::lock_guard lock(bufferMutex_);
  if (unreadable_) return 0;
  if (buffer_ && bufferGeneration_ == device.generation()) return buffer_;
  bufferGeneration_ = device.generation();
  if (!device.live()) {
    // Nothing is mixed: the device keeps the clip's time alone.
    buffer_ = device.CreateBuffer(*this, std::span<const int16_t>());
    return buffer_;
  }
  if (file_.empty()) {
    buffer_ = device.CreateBuffer(*this, data_);
    return buffer_;
  }
  if (streamed_) {
    // The device decodes it as it plays, from the file's bytes; one that cannot stream takes
    // the clip whole.
    if (auto bytes = ReadBytes(file_)) {
      buffer_ = device.CreateStream(*this, std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
      if (buffer_) return buffer_;
    }
  }
  const std::vector<int16_t> samples = Samples();
  if (samples.empty()) {
    unreadable_ = true;  // said once, above; the clip plays silence from now on
    buffer_ = 0;
    return 0;
  }
  buffer_ = device.CreateBuffer(*this, samples);
  return buffer_;
}

void FieldCodec<AudioClipPtr>::Read(AudioClipPtr& out, const Json& v, ReadContext&) {
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_string()) throw FieldError("expected the name of a sound clip");
  const std::string name = v.get<std::string>();
  if (name.empty()) {
    out = nullptr;
    return;
  }
  out = AudioClip::Load(name);
  if (!out) out = AudioClip::Missing(name);  // the error is logged; the game plays silence
}

}  // namespace engine
