/*
 * Keeps the process-wide volume and pause flag, and lists each listener with the audio module
 * while it is enabled; the module reads both values when it updates.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(AudioListener);

namespace {
float globalVolume = 1.0f;
bool globalPause = false;
}  // namespace

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

float AudioListener::volume() { return globalVolume; }
void AudioListener::SetVolume(float v) { globalVolume = v < 0 ? 0 : (v > 1 ? 1 : v); }
bool AudioListener::pause() { return globalPause; }
void AudioListener::SetPause(bool paused) { globalPause = paused; }

void AudioListener::OnEnable() {
  if (AudioModule* m = AudioModule::Get()) m->RegisterListener(this);
}

// Find never creates the module, so teardown cannot start one; the destructor's repeated removal
// finds nothing left to erase.
void AudioListener::OnDisable() {
  if (AudioModule* m = AudioModule::Find()) m->UnregisterListener(this);
}

AudioListener::~AudioListener() {
  if (AudioModule* m = AudioModule::Find()) m->UnregisterListener(this);
}

}  // namespace engine
