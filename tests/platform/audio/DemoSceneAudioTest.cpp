// The demonstration scene's "Ambiente": a looping ambient bed and a swaying lamp that creaks,
// heard through the loopback mix.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

TEST(DemoSceneAudio, AmbienceIsHeardAndTheLampSways) {
  Engine engine;
  std::string error;
  ASSERT_TRUE(engine.scenes().LoadScene("EscenaDemostracion", &error)) << error;
  AudioModule& audio = engine.GetModule<AudioModule>();
  ASSERT_EQ(audio.device().kind(), AudioDevice::Kind::Loopback);

  GameObject* fondo = GameObject::Find("Ambiente/Fondo");
  GameObject* lampara = GameObject::Find("Ambiente/Lampara");
  ASSERT_NE(fondo, nullptr);
  ASSERT_NE(lampara, nullptr);
  auto* bed = fondo->GetComponent<AudioSource>();
  ASSERT_NE(bed, nullptr);
  ASSERT_NE(bed->clip, nullptr);
  EXPECT_FALSE(bed->clip->empty()) << "the generated ambience is missing";

  engine.Step(1.0f / 60);
  audio.StartRecording();
  const Quat before = lampara->transform().localRotation();
  engine.StepSeconds(1.0f);
  const test::Levels heard = test::Rms(audio.StopRecording());
  // Sound on both sides, well above silence (the bed is normalised to 0.6 and played at 0.6,
  // 3 dB down in its group).
  RecordProperty("rms_left", std::to_string(heard.left));
  RecordProperty("rms_right", std::to_string(heard.right));
  EXPECT_GT(heard.left, 0.02);
  EXPECT_GT(heard.right, 0.02);
  EXPECT_TRUE(bed->isPlaying());

  // The lamp is animated by its controller: it has turned since the first frame.
  auto* animator = lampara->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->currentState(), "Balanceo");
  EXPECT_LT(std::abs(glm::dot(before, lampara->transform().localRotation())), 0.99999f);
  // Its shade flickers: the clip writes the renderer's material colour through the field table.
  auto* shade = GameObject::Find("Ambiente/Lampara/Tulipa")->GetComponent<MeshRenderer>();
  ASSERT_NE(shade, nullptr);
  EXPECT_FLOAT_EQ(shade->material().color.r, 1.0f);
  engine.StepSeconds(1.35f - 1.0f - 1.0f / 60);  // the clip's dim key lasts from 1.3 s to 1.38 s
  EXPECT_NEAR(shade->material().color.r, 0.55f, 1e-4f);
  EXPECT_NEAR(shade->material().color.g, 0.45f, 1e-4f);
  animator->SetTrigger("Sacudir");
  engine.StepSeconds(0.2f);
  EXPECT_EQ(animator->currentState(), "Sacudida");

  // The mixer of the scene silences it all by name.
  AudioMixer* mixer = AudioMixer::FindByParameter("Demostracion_Volumen");
  ASSERT_NE(mixer, nullptr);
  mixer->SetFloat("Demostracion_Volumen", -80);
  engine.StepFrames(3);
  audio.StartRecording();
  engine.StepSeconds(0.3f);
  EXPECT_LT(test::Rms(audio.StopRecording()).both(), 1e-6);
  mixer->ClearFloat("Demostracion_Volumen");
}
