/*
 * Stands in for sound with arithmetic on a clock: a voice holds its buffer's length, the real time
 * it last started and the seconds banked before that. Playing, pausing, resuming and stopping only
 * move those two times, and whether a voice still plays is worked out when asked, so nothing needs
 * a call per frame. A voice number that is not in the table is ignored, or reads as silent at 0.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

namespace engine {

NullAudioDevice::NullAudioDevice() : AudioDevice(Kind::None, 44100, "none") {}

unsigned NullAudioDevice::CreateBuffer(const AudioClip& clip, std::span<const int16_t>) {
  buffers_[next_] = clip.length();
  // Buffers and voices draw on one counter that begins at 1, so 0 is not handed out.
  return next_++;
}

void NullAudioDevice::DeleteBuffer(unsigned buffer) { buffers_.erase(buffer); }

unsigned NullAudioDevice::CreateVoice() {
  voices_[next_] = Voice{};
  return next_++;
}

void NullAudioDevice::DestroyVoice(unsigned voice) { voices_.erase(voice); }

void NullAudioDevice::SetVoiceBuffer(unsigned voice, unsigned buffer) {
  auto v = voices_.find(voice);
  if (v == voices_.end()) return;
  auto b = buffers_.find(buffer);
  // The length is copied, so erasing the buffer later leaves the voice's timing alone; an unknown
  // buffer gives length 0, and a voice that does not loop is then over at once.
  v->second.length = b == buffers_.end() ? 0.0f : b->second;
}

void NullAudioDevice::SetVoiceShape(unsigned voice, const VoiceShape& shape) {
  if (auto v = voices_.find(voice); v != voices_.end()) {
    // Kept above zero, since at pitch 0 the played time would never reach the clip's length.
    v->second.pitch = std::clamp(shape.pitch, 0.01f, 8.0f);
    v->second.loop = shape.loop;
  }
}

void NullAudioDevice::PlayVoice(unsigned voice) {
  if (auto v = voices_.find(voice); v != voices_.end()) {
    v->second.start = Time::realtimeSinceStartup();
    v->second.offset = 0;
  }
}

void NullAudioDevice::PauseVoice(unsigned voice) {
  auto v = voices_.find(voice);
  if (v == voices_.end() || v->second.start < 0) return;
  // Banks the stretch just played: started at 10 and paused at 13 gives 3; resumed at 20, the
  // voice has 5 seconds elapsed at 22.
  v->second.offset += Time::realtimeSinceStartup() - v->second.start;
  v->second.start = -1;
}

void NullAudioDevice::ResumeVoice(unsigned voice) {
  if (auto v = voices_.find(voice); v != voices_.end() && v->second.start < 0)
    v->second.start = Time::realtimeSinceStartup();
}

void NullAudioDevice::StopVoice(unsigned voice) {
  if (auto v = voices_.find(voice); v != voices_.end()) {
    v->second.start = -1;
    v->second.offset = 0;
  }
}

double NullAudioDevice::Elapsed(const Voice& v) const {
  return Time::realtimeSinceStartup() - v.start + v.offset;
}

bool NullAudioDevice::IsVoicePlaying(unsigned voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.start < 0) return false;
  const Voice& v = it->second;
  // Pitch shortens the wait: 6 seconds of clip at pitch 2 end after 3 real seconds.
  return v.loop || Elapsed(v) * v.pitch < v.length;
}

float NullAudioDevice::VoiceOffset(unsigned voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.start < 0) return 0.0f;
  return static_cast<float>(Elapsed(it->second));
}

void NullAudioDevice::SetVoiceOffset(unsigned voice, float seconds) {
  if (auto v = voices_.find(voice); v != voices_.end() && v->second.start >= 0) {
    v->second.start = Time::realtimeSinceStartup();
    v->second.offset = std::max(0.0f, seconds);
  }
}

}  // namespace engine
