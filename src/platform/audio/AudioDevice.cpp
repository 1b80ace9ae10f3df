/*
 * Tracks which sound device is current, numbers each one as it is made, and gives backends default
 * streaming and mixing behaviour to override.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlDevice.h"

namespace engine {
namespace {
AudioDevice* current = nullptr;
// Starts at 1 so that a clip's initial generation of 0 matches no device.
uint64_t nextGeneration = 1;
}  // namespace

AudioDevice::AudioDevice(Kind kind, int sampleRate, std::string description)
    : kind_(kind), sampleRate_(sampleRate), generation_(nextGeneration++), description_(std::move(description)) {
  current = this;
}

AudioDevice::~AudioDevice() {
  // If B was made after A, closing A must leave B current.
  if (current == this) current = nullptr;
}

AudioDevice* AudioDevice::Current() { return current; }

std::unique_ptr<AudioDevice> AudioDevice::OpenOutput() { return OpenAlDevice::OpenOutput(); }
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) { return OpenAlDevice::OpenLoopback(sampleRate); }
std::unique_ptr<AudioDevice> AudioDevice::OpenNone() { return std::make_unique<NullAudioDevice>(); }

// The 0 sends AudioClip::BufferFor on to decode the whole clip for CreateBuffer.
unsigned AudioDevice::CreateStream(const AudioClip&, std::shared_ptr<const std::vector<uint8_t>>) { return 0; }

void AudioDevice::Render(float* out, int frames) {
  if (out && frames > 0) std::fill(out, out + 2 * frames, 0.0f);
}

std::vector<float> AudioDevice::Render(int frames) {
  // A negative count becomes an empty vector.
  std::vector<float> out(2 * static_cast<size_t>(std::max(frames, 0)));
  Render(out.data(), frames);
  return out;
}

}  // namespace engine
