// Shared set-up of the audio tests: an engine whose audio mixes into memory, tone clips and
// level measurements of what was really mixed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace test {

struct Levels {
  double left = 0, right = 0;
  double both() const { return std::sqrt((left * left + right * right) / 2); }
};

/// RMS of each channel of interleaved stereo samples.
inline Levels Rms(const std::vector<float>& s) {
  Levels l;
  const size_t frames = s.size() / 2;
  if (!frames) return l;
  for (size_t i = 0; i < frames; ++i) {
    l.left += double(s[2 * i]) * s[2 * i];
    l.right += double(s[2 * i + 1]) * s[2 * i + 1];
  }
  l.left = std::sqrt(l.left / frames);
  l.right = std::sqrt(l.right / frames);
  return l;
}

/// A sine tone, mono.
inline engine::AudioClipPtr Tone(float seconds, float hz = 440.0f, float amplitude = 0.5f, int rate = 44100) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2.0f * 3.14159265f * hz * i / rate);
  return engine::AudioClip::FromSamples("tone", s, 1, rate);
}

/// An engine with no sound system (the null device) and one object that listens and carries a
/// player of `clip`.
struct SilentAudio {
  explicit SilentAudio(engine::AudioClipPtr clip) {
    setenv("VIGILIA_AUDIO", "none", 1);
    engine.scenes().CreateEmptyScene("Silencio");
    audio = &engine.GetModule<engine::AudioModule>();
    unsetenv("VIGILIA_AUDIO");
    engine::GameObject* o = engine::GameObject::Create("Fuente");
    o->AddComponent<engine::AudioListener>();
    source = o->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
  }
  engine::Engine engine;
  engine::AudioModule* audio = nullptr;
  engine::AudioSource* source = nullptr;
};

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().CreateEmptyScene("Audio");
    audio_ = &engine_.GetModule<engine::AudioModule>();
    ASSERT_EQ(audio_->device().kind(), engine::AudioDevice::Kind::Loopback);
  }

  engine::GameObject* MakeListener(const engine::Vec3& position, float yawDegrees = 0) {
    engine::GameObject* o = engine::GameObject::Create("Oyente");
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles({0, yawDegrees, 0});
    o->AddComponent<engine::AudioListener>();
    return o;
  }

  engine::AudioSource* MakeSource(const engine::AudioClipPtr& clip, const engine::Vec3& position, float blend,
                                  bool loop = true, float minD = 0, float maxD = 7) {
    engine::GameObject* o = engine::GameObject::Create("Fuente");
    o->transform().SetLocalPosition(position);
    auto* s = o->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->clip = clip;
    s->loop = loop;
    s->spatialBlend = blend;
    s->minDistance = minD;
    s->maxDistance = maxD;
    return s;
  }

  /// Lets changes settle (OpenAL ramps gains over a few milliseconds), then records.
  Levels Measure(float seconds = 0.2f) {
    engine_.StepFrames(3, 1.0f / 60);
    audio_->StartRecording();
    engine_.StepSeconds(seconds, 1.0f / 60);
    return Rms(audio_->StopRecording());
  }

  engine::Engine engine_;
  engine::AudioModule* audio_ = nullptr;
};

}  // namespace test
