#include "platform/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggStream.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// A streamed clip's handle has the top bit set, so it is never taken for one of OpenAL's buffer
// names (which count up from 1).
constexpr unsigned kStreamTag = 0x80000000u;
bool IsStream(unsigned handle) { return (handle & kStreamTag) != 0; }

// A streaming voice keeps four pieces of 8192 frames queued: at 44100 Hz three quarters of a
// second ahead of what is heard, so a slow frame does not starve it.
constexpr int kQueued = 4;
constexpr size_t kPieceFrames = 8192;

// OpenAL's axes: z points out of the screen, the engine's into it.
void ToAl(const Vec3& v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

// While OpenAL tries its output back ends, each one that finds no sound card writes its own
// lines (and the sound system's) to the standard error stream; with none there the player
// would see a screenful before the game's one line. The stream is pointed at nothing for the
// few milliseconds the device takes to open. The stream is the whole process's: a line another
// thread wrote in that moment would be lost too, a price paid once, when the device opens.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct OpenAlDevice::StreamingVoice {
  struct Piece {
    size_t start, frames;  // where in the clip it begins (it may run on over a loop's seam)
  };
  unsigned voice = 0;
  size_t frames = 0;  // the clip's length; learnt again at the seam of a loop
  OggStream decoder;
  ALuint buffers[kQueued] = {};
  std::deque<Piece> queued;  // the pieces in the voice's queue, the one heard first
  std::vector<int16_t> piece;
  size_t next = 0;         // the frame the next piece begins at
  bool loop = false;
  bool playing = false;    // started, and neither stopped nor over
  bool paused = false;
  bool decodedAll = false;  // the end of a clip that does not loop is queued
};

OpenAlDevice::OpenAlDevice(Kind kind, int sampleRate, std::string description, void* device, void* context)
    : AudioDevice(kind, sampleRate, std::move(description)), device_(device), context_(context) {}

bool OpenAlDevice::MakeCurrent() {
  if (!alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) return false;
  // Fall-off is linear between each source's minimum and maximum distance and silent beyond.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  alListenerf(AL_GAIN, 1.0f);
  spatializeStereo_ = alIsExtensionPresent("AL_SOFT_source_spatialize");
  return true;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenOutput() {
  ALCdevice* dev = nullptr;
  {
    QuietStandardError quiet;
    dev = alcOpenDevice(nullptr);
  }
  if (!dev) {
    Log::Info("audio: no sound output device");
    return nullptr;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx) {
    Log::Error("audio: could not create a context on the output device");
    alcCloseDevice(dev);
    return nullptr;
  }
  ALCint rate = 0;
  alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
  const ALCchar* name = alcGetString(dev, ALC_DEVICE_SPECIFIER);
  std::unique_ptr<OpenAlDevice> d(new OpenAlDevice(Kind::Output, rate > 0 ? rate : 44100, name ? name : "", dev, ctx));
  if (!d->MakeCurrent()) {
    Log::Error("audio: could not make the output context current");
    return nullptr;
  }
  return d;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Error("audio: OpenAL has no loopback device");
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return nullptr;
  ALCdevice* dev = open(nullptr);
  if (!dev) {
    Log::Error("audio: could not open a loopback device");
    return nullptr;
  }
  // Plain stereo panning: head-related filtering would make channel levels depend on the
  // frequency content and hide what a test measures.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* ctx = alcCreateContext(dev, attrs);
  if (!ctx) {
    Log::Error("audio: the loopback device refused stereo float output");
    alcCloseDevice(dev);
    return nullptr;
  }
  std::unique_ptr<OpenAlDevice> d(new OpenAlDevice(Kind::Loopback, sampleRate, "loopback", dev, ctx));
  d->render_ = reinterpret_cast<void (*)(void*, void*, int)>(render);
  if (!d->MakeCurrent()) {
    Log::Error("audio: could not make the loopback context current");
    return nullptr;
  }
  return d;
}

OpenAlDevice::~OpenAlDevice() {
  if (context_) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    while (!streaming_.empty()) EndStreaming(streaming_.begin()->first);
    if (!voices_.empty()) {
      std::vector<unsigned> all(voices_.begin(), voices_.end());
      for (unsigned v : all) alSourceStop(v);
      alDeleteSources(static_cast<ALsizei>(all.size()), all.data());
    }
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlDevice::Render(float* out, int frames) {
  if (kind() != Kind::Loopback || frames <= 0) {
    AudioDevice::Render(out, frames);
    return;
  }
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(static_cast<ALCdevice*>(device_), out, frames);
}

unsigned OpenAlDevice::CreateBuffer(const AudioClip& clip, std::span<const int16_t> data) {
  ALuint b = 0;
  alGetError();  // an earlier refused call must not read as this one failing
  alGenBuffers(1, &b);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(b, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
               static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip.frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("audio clip '" + clip.assetName() + "': the device refused its samples");
    alDeleteBuffers(1, &b);
    return 0;
  }
  buffers_.push_back(b);
  return b;
}

void OpenAlDevice::DeleteBuffer(unsigned buffer) {
  if (IsStream(buffer)) {
    streams_.erase(buffer);  // voices playing it keep the file until they are given another
    return;
  }
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  if (it == buffers_.end()) return;
  alGetError();
  alDeleteBuffers(1, &buffer);
  // Still attached to a voice: OpenAL keeps it, and so does this list until the device closes.
  if (alGetError() == AL_NO_ERROR) buffers_.erase(it);
}

bool OpenAlDevice::Owns(unsigned voice) const {
  return voice && voices_.count(voice);
}

unsigned OpenAlDevice::CreateStream(const AudioClip& clip, std::shared_ptr<const std::vector<uint8_t>> file) {
  if (!file) return 0;
  const unsigned handle = kStreamTag | ++nextStream_;
  streams_[handle] = StreamSource{std::move(file), clip.assetName(), clip.samples()};
  return handle;
}

OpenAlDevice::StreamingVoice* OpenAlDevice::Streaming(unsigned voice) const {
  auto it = streaming_.find(voice);
  return it == streaming_.end() ? nullptr : it->second.get();
}

void OpenAlDevice::EndStreaming(unsigned voice) {
  auto it = streaming_.find(voice);
  if (it == streaming_.end()) return;
  StreamingVoice& s = *it->second;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  alDeleteBuffers(kQueued, s.buffers);
  streaming_.erase(it);
}

bool OpenAlDevice::QueueNext(StreamingVoice& s, unsigned buffer) {
  if (s.decodedAll) return false;
  const int channels = s.decoder.channels();
  s.piece.resize(kPieceFrames * static_cast<size_t>(channels));
  const size_t start = s.next;
  size_t got = 0;
  bool wrapped = false;
  while (got < kPieceFrames) {
    const size_t n = s.decoder.Read(s.piece.data() + got * channels, kPieceFrames - got);
    got += n;
    s.next += n;
    if (got == kPieceFrames) break;
    // The end of the clip (or damage past which nothing decodes): a loop goes on from the start
    // in the same piece, so the seam is heard as it is in a clip held whole.
    if (!s.loop || (wrapped && n == 0) || s.next == 0 || !s.decoder.Seek(0)) {
      s.decodedAll = true;
      break;
    }
    s.frames = s.next;
    s.next = 0;
    wrapped = true;
  }
  if (got == 0) return false;
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.piece.data(),
               static_cast<ALsizei>(got * channels * sizeof(int16_t)), s.decoder.rate());
  alSourceQueueBuffers(s.voice, 1, &buffer);
  s.queued.push_back({start, got});
  return true;
}

void OpenAlDevice::Requeue(StreamingVoice& s, size_t frame) {
  alSourceStop(s.voice);
  alSourcei(s.voice, AL_BUFFER, 0);  // a stopped voice lets go of its whole queue
  s.queued.clear();
  s.decodedAll = !s.decoder.Seek(frame);
  s.next = frame;
  for (ALuint b : s.buffers)
    if (!QueueNext(s, b)) break;
}

void OpenAlDevice::FeedStreams() {
  for (auto& [voice, sp] : streaming_) {
    StreamingVoice& s = *sp;
    if (!s.playing) continue;
    ALint processed = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint b = 0;
      alSourceUnqueueBuffers(voice, 1, &b);
      if (!s.queued.empty()) s.queued.pop_front();
      QueueNext(s, b);
    }
    if (s.paused) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) continue;
    // Stopped by itself: starved by a long frame (it goes on), or over.
    if (s.queued.empty()) s.playing = false;
    else alSourcePlay(voice);
  }
}

unsigned OpenAlDevice::CreateVoice() {
  ALuint s = 0;
  alGetError();  // an earlier refused call (a seek past the end) must not read as this one failing
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) return 0;
  voices_.insert(s);
  return s;
}

void OpenAlDevice::DestroyVoice(unsigned voice) {
  if (!Owns(voice)) return;
  EndStreaming(voice);
  ALuint s = voice;
  alSourceStop(s);
  alDeleteSources(1, &s);
  voices_.erase(voice);
}

void OpenAlDevice::SetVoiceBuffer(unsigned voice, unsigned buffer) {
  if (!Owns(voice)) return;
  EndStreaming(voice);
  if (!IsStream(buffer)) {
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    return;
  }
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  auto source = streams_.find(buffer);
  if (source == streams_.end()) return;
  auto s = std::make_unique<StreamingVoice>();
  s->voice = voice;
  s->frames = source->second.frames;
  std::string error;
  if (!s->decoder.Open(source->second.file, &error)) {
    Log::Error("audio clip '" + source->second.name + "': " + error);
    return;
  }
  alGetError();
  alGenBuffers(kQueued, s->buffers);
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("audio clip '" + source->second.name + "': the device has no buffers to stream it");
    return;
  }
  // The voice's own looping would repeat the queue; the stream loops the clip instead.
  ALint loop = AL_FALSE;
  alGetSourcei(voice, AL_LOOPING, &loop);
  s->loop = loop == AL_TRUE;
  alSourcei(voice, AL_LOOPING, AL_FALSE);
  streaming_[voice] = std::move(s);
}

void OpenAlDevice::SetVoiceGain(unsigned voice, float gain) {
  if (Owns(voice)) alSourcef(voice, AL_GAIN, gain);
}

void OpenAlDevice::SetVoiceShape(unsigned voice, const VoiceShape& s) {
  if (!Owns(voice)) return;
  alSourcef(voice, AL_PITCH, s.pitch);
  if (StreamingVoice* stream = Streaming(voice)) {
    // Looping switched on after the end was queued: the clip goes on from its start.
    if (s.loop && !stream->loop && stream->decodedAll && stream->decoder.Seek(0)) {
      stream->decodedAll = false;
      stream->next = 0;
    }
    stream->loop = s.loop;
  } else {
    alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  }
  alSourcei(voice, AL_SOURCE_RELATIVE, s.positional ? AL_FALSE : AL_TRUE);
  alSourcef(voice, AL_REFERENCE_DISTANCE, s.minDistance);
  alSourcef(voice, AL_MAX_DISTANCE, s.maxDistance);
  alSourcef(voice, AL_ROLLOFF_FACTOR, s.fallOff ? 1.0f : 0.0f);
  // Stereo clips are placed in space too when OpenAL can.
  if (spatializeStereo_) alSourcei(voice, AL_SOURCE_SPATIALIZE_SOFT, s.positional ? AL_TRUE : AL_FALSE);
  if (!s.positional) alSource3f(voice, AL_POSITION, 0, 0, 0);
}

void OpenAlDevice::SetVoicePosition(unsigned voice, const Vec3& position) {
  if (!Owns(voice)) return;
  float p[3];
  ToAl(position, p);
  alSourcefv(voice, AL_POSITION, p);
}

void OpenAlDevice::PlayVoice(unsigned voice) {
  if (!Owns(voice)) return;
  if (StreamingVoice* s = Streaming(voice)) {
    Requeue(*s, 0);
    s->paused = false;
    s->playing = !s->queued.empty();
    if (s->playing) alSourcePlay(voice);
    return;
  }
  alSourceRewind(voice);
  alSourcePlay(voice);
}

void OpenAlDevice::PauseVoice(unsigned voice) {
  if (!Owns(voice)) return;
  if (StreamingVoice* s = Streaming(voice)) {
    if (!s->playing || s->paused) return;
    s->paused = true;
  }
  alSourcePause(voice);
}

void OpenAlDevice::ResumeVoice(unsigned voice) {
  if (!Owns(voice)) return;
  if (StreamingVoice* s = Streaming(voice)) {
    if (!s->paused) return;
    s->paused = false;
    alSourcePlay(voice);
    return;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(voice);
}

void OpenAlDevice::StopVoice(unsigned voice) {
  if (!Owns(voice)) return;
  if (StreamingVoice* s = Streaming(voice)) {
    s->playing = false;
    s->paused = false;
  }
  alSourceStop(voice);
}

bool OpenAlDevice::IsVoicePlaying(unsigned voice) const {
  if (!Owns(voice)) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  if (const StreamingVoice* s = Streaming(voice)) {
    if (!s->playing || s->paused) return false;
    // Stopped with more to come is a voice starved for a moment: the next feed starts it again.
    return state == AL_PLAYING || !s->decodedAll;
  }
  return state == AL_PLAYING;
}

float OpenAlDevice::VoiceOffset(unsigned voice) const {
  if (!Owns(voice)) return 0.0f;
  if (const StreamingVoice* s = Streaming(voice)) {
    if (!IsVoicePlaying(voice) && !s->paused) return 0.0f;  // as a stopped voice of a whole clip
    ALint at = 0;
    alGetSourcei(voice, AL_SAMPLE_OFFSET, &at);
    size_t into = static_cast<size_t>(std::max(at, 0));
    for (const StreamingVoice::Piece& p : s->queued) {
      if (into < p.frames) {
        const size_t frame = s->frames ? (p.start + into) % s->frames : p.start + into;
        return static_cast<float>(frame) / static_cast<float>(s->decoder.rate());
      }
      into -= p.frames;
    }
    return 0.0f;
  }
  ALfloat t = 0;
  alGetSourcef(voice, AL_SEC_OFFSET, &t);
  return t;
}

void OpenAlDevice::SetVoiceOffset(unsigned voice, float seconds) {
  if (!Owns(voice)) return;
  if (StreamingVoice* s = Streaming(voice)) {
    const size_t frame = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(s->decoder.rate()));
    // As a voice of a whole clip: past the end is refused, and a stopped voice starts from the
    // beginning when played.
    if (frame >= s->frames || !s->playing) return;
    Requeue(*s, frame);
    if (s->queued.empty()) {
      s->playing = false;
      return;
    }
    alSourcePlay(voice);
    if (s->paused) alSourcePause(voice);
    return;
  }
  alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds));
}

void OpenAlDevice::SetListenerGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlDevice::PlaceListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
  float p[3], o[6];
  ToAl(position, p);
  ToAl(forward, o);
  ToAl(up, o + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, o);
}

}  // namespace engine
