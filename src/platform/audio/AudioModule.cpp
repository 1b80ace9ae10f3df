/*
 * Drives sound once per frame: OnLateUpdate applies the overall pause, places the listener, syncs
 * the registered sources, retires finished one-shots and feeds streams. On a loopback device it
 * then mixes as many sample frames as the unscaled frame time covers, and a recording keeps a
 * copy. Sources and listeners are held as bare pointers, so they have to unregister before they
 * are destroyed. Scene activation resets the mixers and adds the scene's own.
 */
#include "platform/audio/AudioModule.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Each choice that fails falls through to the next: output, loopback, then no sound. Without a
// current engine the run counts as headless, so the sound card is not tried.
std::unique_ptr<AudioDevice> OpenDefaultDevice() {
  const char* env = std::getenv("VIGILIA_AUDIO");
  const std::string mode = env ? env : "";
  if (mode == "none") return AudioDevice::OpenNone();
  const bool headless = Engine::Current() ? Engine::Current()->headless() : true;
  std::unique_ptr<AudioDevice> d;
  if (mode != "loopback" && !headless) d = AudioDevice::OpenOutput();
  if (!d) d = AudioDevice::OpenLoopback();
  if (!d) {
    Log::Error("audio: OpenAL could not be opened; the game runs without sound");
    d = AudioDevice::OpenNone();
  }
  return d;
}

}  // namespace

AudioModule::AudioModule() : AudioModule(OpenDefaultDevice()) {}

AudioModule::AudioModule(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  if (!device_) device_ = AudioDevice::OpenNone();
  Log::Debug("audio: device " + device_->description());
}

// Voices are destroyed while the device still exists. ReleaseVoice needs module_, so it runs
// before the pointer is cleared; clearing it keeps a source that outlives the module from calling
// back into it.
AudioModule::~AudioModule() {
  for (OneShot& o : oneShots_) device_->DestroyVoice(o.voice);
  oneShots_.clear();
  for (AudioSource* s : sources_) {
    s->ReleaseVoice();
    s->module_ = nullptr;
  }
  sources_.clear();
  listeners_.clear();
}

AudioModule* AudioModule::Get() {
  Engine* e = Engine::Current();
  return e ? &e->GetModule<AudioModule>() : nullptr;
}

AudioModule* AudioModule::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindModule<AudioModule>() : nullptr;
}

void AudioModule::Register(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioModule::Unregister(AudioSource* s) { std::erase(sources_, s); }

// Erasing first moves a listener that registers again to the back, where it becomes the active
// one, and keeps the list free of duplicates.
void AudioModule::RegisterListener(AudioListener* l) {
  std::erase(listeners_, l);
  listeners_.push_back(l);
}

void AudioModule::UnregisterListener(AudioListener* l) { std::erase(listeners_, l); }

AudioListener* AudioModule::activeListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

void AudioModule::SyncListener() {
  AudioListener* l = activeListener();
  // With no active listener the gain is 0, which silences everything, and the last placement is
  // left as it was.
  device_->SetListenerGain(l ? AudioListener::volume() : 0.0f);
  if (!l) return;
  const Transform& t = l->transform();
  device_->PlaceListener(t.position(), t.forward(), t.up());
}

void AudioModule::PlayClipAtPoint(const AudioClipPtr& clip, const Vec3& position, float volume,
                                  AudioMixerGroup* group, float minDistance, float maxDistance) {
  if (!clip || clip->empty()) return;
  const unsigned buffer = clip->BufferFor(*device_);
  if (!buffer) return;
  const unsigned voice = device_->CreateVoice();
  if (!voice) {
    Log::Error("audio: out of voices for a one-shot of '" + clip->assetName() + "'");
    return;
  }
  OneShot o{voice, clip, std::clamp(volume, 0.0f, 1.0f), group};
  const float minD = std::max(0.0f, minDistance);
  device_->SetVoiceBuffer(voice, buffer);
  // Pitch 1, no loop, positional and faded by the device. The far distance is kept just above the
  // near one: with 5 and 2 passed in, it becomes 5.001.
  device_->SetVoiceShape(voice, {1.0f, false, true, true, minD, std::max(minD + 1e-3f, maxDistance)});
  device_->SetVoicePosition(voice, position);
  device_->SetVoiceGain(voice, o.volume * (group ? group->EffectiveGain() : 1.0f));
  SyncListener();
  device_->PlayVoice(voice);
  oneShots_.push_back(o);
}

void AudioModule::UpdateOneShots() {
  std::erase_if(oneShots_, [&](OneShot& o) {
    // A one-shot held by the overall pause is not over.
    if (!device_->IsVoicePlaying(o.voice) && std::find(pausedVoices_.begin(), pausedVoices_.end(), o.voice) == pausedVoices_.end()) {
      device_->DestroyVoice(o.voice);
      return true;
    }
    // The group's gain is applied again on each update, so a mixer change also reaches one-shots
    // already playing.
    device_->SetVoiceGain(o.voice, o.volume * (o.group ? o.group->EffectiveGain() : 1.0f));
    return false;
  });
}

void AudioModule::OnLateUpdate(float) {
  // The overall pause holds every voice where it is and lets it go on afterwards.
  if (AudioListener::pause() != paused_) {
    paused_ = AudioListener::pause();
    if (paused_) {
      pausedVoices_.clear();
      // Only voices playing at this moment are held and noted, so a source paused through its own
      // Pause stays paused when the overall pause ends.
      auto hold = [&](unsigned v) {
        if (!device_->IsVoicePlaying(v)) return;
        device_->PauseVoice(v);
        pausedVoices_.push_back(v);
      };
      for (AudioSource* s : sources_)
        if (s->HasVoice()) hold(s->voice_);
      for (OneShot& o : oneShots_) hold(o.voice);
    } else {
      for (unsigned v : pausedVoices_) device_->ResumeVoice(v);
      pausedVoices_.clear();
    }
  }
  SyncListener();
  for (AudioSource* s : sources_) s->Sync(false);
  UpdateOneShots();
  device_->FeedStreams();
  if (device_->kind() == AudioDevice::Kind::Loopback) {
    // Sound advances with the frame clock, unscaled: a slowed game does not slow its sounds.
    pendingFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * device_->sampleRate();
    // Only whole frames can be mixed, and the fraction is carried over so that sound does not
    // drift behind the clock. At 48000 frames a second, 0.0167 s gives 801.6: 801 are mixed now
    // and 0.6 is added to the next update.
    const long frames = static_cast<long>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    MixFrames(frames);
  }
}

// Mixes in chunks and feeds the streams before each, so a long mix does not run them dry. 10000
// frames go as 4096, 4096 and 1808; the buffer holds two samples per frame, for stereo.
void AudioModule::MixFrames(long frames) {
  constexpr long kChunk = 4096;
  while (frames > 0) {
    const long n = std::min(frames, kChunk);
    scratch_.resize(static_cast<size_t>(2 * n));
    device_->FeedStreams();
    device_->Render(scratch_.data(), static_cast<int>(n));
    if (recording_) recorded_.insert(recorded_.end(), scratch_.begin(), scratch_.end());
    frames -= n;
  }
}

// Leaves pendingFrames_ alone and drops any fraction of a frame. It does not look for a change of
// the overall pause, which only OnLateUpdate applies.
void AudioModule::Mix(float seconds) {
  if (device_->kind() != AudioDevice::Kind::Loopback || seconds <= 0) return;
  SyncListener();
  for (AudioSource* s : sources_) s->Sync(false);
  MixFrames(static_cast<long>(static_cast<double>(seconds) * device_->sampleRate()));
  UpdateOneShots();
}

void AudioModule::StartRecording() {
  recorded_.clear();
  recording_ = true;
}

// The samples are moved out, not copied; StartRecording clears the vector before it is filled
// again.
std::vector<float> AudioModule::StopRecording() {
  recording_ = false;
  return std::move(recorded_);
}

// The order matters: the reset comes before the scene's mixers so that it cannot undo them, and
// undescribed groups are gathered last, when the scene's descriptions are in.
void AudioModule::OnSceneActivated(Scene& scene) {
  // Each scene begins with the mixers as authored, plus any the scene brings itself.
  AudioMixer::ResetAll();
  const Json& settings = scene.settings();
  if (settings.is_object() && settings.contains("audio") && settings["audio"].is_object() &&
      settings["audio"].contains("mixers"))
    AudioMixer::LoadMixers(settings["audio"]["mixers"], "scene '" + scene.name() + "' settings");
  // Reported once: the reservation outlives the scene that made it.
  static std::set<std::string> reported;
  for (const std::string& g : AudioMixer::UndescribedGroups())
    if (reported.insert(g).second)
      Log::Error("scene '" + scene.name() + "': audio mixer group '" + g +
               "' is described neither in audio/mixers.json nor in the scene; it plays at 0 dB");
}

}  // namespace engine
