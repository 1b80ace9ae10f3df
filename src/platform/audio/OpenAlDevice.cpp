#include "platform/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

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
  ALuint s = voice;
  alSourceStop(s);
  alDeleteSources(1, &s);
  voices_.erase(voice);
}

void OpenAlDevice::SetVoiceBuffer(unsigned voice, unsigned buffer) {
  if (Owns(voice)) alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlDevice::SetVoiceGain(unsigned voice, float gain) {
  if (Owns(voice)) alSourcef(voice, AL_GAIN, gain);
}

void OpenAlDevice::SetVoiceShape(unsigned voice, const VoiceShape& s) {
  if (!Owns(voice)) return;
  alSourcef(voice, AL_PITCH, s.pitch);
  alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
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
  alSourceRewind(voice);
  alSourcePlay(voice);
}

void OpenAlDevice::PauseVoice(unsigned voice) {
  if (Owns(voice)) alSourcePause(voice);
}

void OpenAlDevice::ResumeVoice(unsigned voice) {
  if (!Owns(voice)) return;
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(voice);
}

void OpenAlDevice::StopVoice(unsigned voice) {
  if (Owns(voice)) alSourceStop(voice);
}

bool OpenAlDevice::IsVoicePlaying(unsigned voice) const {
  if (!Owns(voice)) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float OpenAlDevice::VoiceOffset(unsigned voice) const {
  if (!Owns(voice)) return 0.0f;
  ALfloat t = 0;
  alGetSourcef(voice, AL_SEC_OFFSET, &t);
  return t;
}

void OpenAlDevice::SetVoiceOffset(unsigned voice, float seconds) {
  if (Owns(voice)) alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds));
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
