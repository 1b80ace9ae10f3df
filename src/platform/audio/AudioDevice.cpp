#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace engine {
namespace {

AudioDevice* current = nullptr;
uint64_t nextGeneration = 1;

void SetUpContextDefaults() {
  // Fall-off is linear between each source's minimum and maximum distance and silent beyond.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  alListenerf(AL_GAIN, 1.0f);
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

AudioDevice* AudioDevice::Current() { return current; }

bool AudioDevice::MakeCurrent() {
  if (!alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) return false;
  current = this;
  SetUpContextDefaults();
  spatializeStereo_ = alIsExtensionPresent("AL_SOFT_source_spatialize");
  return true;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOutput() {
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
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->kind_ = Kind::Output;
  d->device_ = dev;
  d->context_ = ctx;
  ALCint rate = 0;
  alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
  if (rate > 0) d->sampleRate_ = rate;
  if (const ALCchar* name = alcGetString(dev, ALC_DEVICE_SPECIFIER)) d->description_ = name;
  d->generation_ = nextGeneration++;
  if (!d->MakeCurrent()) {
    Log::Error("audio: could not make the output context current");
    return nullptr;
  }
  return d;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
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
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->kind_ = Kind::Loopback;
  d->device_ = dev;
  d->context_ = ctx;
  d->sampleRate_ = sampleRate;
  d->description_ = "loopback";
  d->generation_ = nextGeneration++;
  d->render_ = reinterpret_cast<void (*)(void*, void*, int)>(render);
  if (!d->MakeCurrent()) {
    Log::Error("audio: could not make the loopback context current");
    return nullptr;
  }
  return d;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNone() {
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->kind_ = Kind::None;
  d->description_ = "none";
  d->generation_ = nextGeneration++;
  return d;
}

AudioDevice::~AudioDevice() {
  if (context_) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
  if (current == this) current = nullptr;
}

void AudioDevice::Render(float* out, int frames) {
  if (kind_ != Kind::Loopback || frames <= 0) {
    if (out && frames > 0) std::fill(out, out + 2 * frames, 0.0f);
    return;
  }
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(static_cast<ALCdevice*>(device_), out, frames);
}

std::vector<float> AudioDevice::Render(int frames) {
  std::vector<float> out(2 * static_cast<size_t>(std::max(frames, 0)));
  Render(out.data(), frames);
  return out;
}

unsigned AudioDevice::CreateBuffer() {
  if (!live()) return 0;
  ALuint b = 0;
  alGetError();  // an earlier refused call must not read as this one failing
  alGenBuffers(1, &b);
  if (alGetError() != AL_NO_ERROR) return 0;
  buffers_.push_back(b);
  return b;
}

void AudioDevice::DeleteBuffer(unsigned buffer) {
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  if (it == buffers_.end() || !live()) return;
  alGetError();
  alDeleteBuffers(1, &buffer);
  // Still attached to a voice: OpenAL keeps it, and so does this list until the device closes.
  if (alGetError() == AL_NO_ERROR) buffers_.erase(it);
}

}  // namespace engine
