// What the loopback device really mixed: fall-off with distance, panning, mixer groups, looping
// and one-shots, the listener switch.
#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

using namespace engine;
using test::AudioFixture;
using test::Levels;

TEST_F(AudioFixture, PositionalSoundFadesLinearlyAndIsSilentBeyondItsMaximum) {
  MakeListener({0, 0, 0});
  AudioClipPtr tone = test::Tone(1.0f);
  // The flat reference: what the clip gives with no position at all.
  AudioSource* flat = MakeSource(tone, {0, 0, 0}, 0.0f);
  flat->Play();
  const double full = Measure().both();
  flat->Stop();
  ASSERT_GT(full, 0.1);

  AudioSource* s = MakeSource(tone, {0, 0, 0}, 1.0f, true, 0.0f, 7.0f);
  s->Play();
  struct Case { float distance; double expected; };
  for (Case c : {Case{0.0f, 1.0}, Case{1.0f, 6.0 / 7}, Case{3.5f, 0.5}, Case{6.0f, 1.0 / 7}, Case{7.0f, 0.0},
                 Case{7.5f, 0.0}, Case{20.0f, 0.0}}) {
    // Straight ahead, so both channels carry the same share.
    s->transform().SetLocalPosition({0, 0, c.distance});
    const Levels l = Measure();
    RecordProperty("ratio_at_" + std::to_string(c.distance), std::to_string(l.both() / full));
    EXPECT_NEAR(l.both() / full, c.expected, 0.02) << "at " << c.distance << " m";
    if (c.expected == 0.0) {
      EXPECT_LT(l.both(), 1e-6) << "at " << c.distance << " m";
    }
  }
}

TEST_F(AudioFixture, SoundToTheListenersRightIsLouderOnTheRight) {
  GameObject* listener = MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {2, 0, 0}, 1.0f, true, 0.0f, 20.0f);
  s->Play();
  Levels l = Measure();
  RecordProperty("right_side_left_rms", std::to_string(l.left));
  RecordProperty("right_side_right_rms", std::to_string(l.right));
  EXPECT_GT(l.right, 3 * l.left) << l.left << " / " << l.right;
  // Turned around, the same sound is on the left.
  listener->transform().SetLocalEulerAngles({0, 180, 0});
  l = Measure();
  EXPECT_GT(l.left, 3 * l.right) << l.left << " / " << l.right;
  // A quarter turn to the right faces it: both sides alike.
  listener->transform().SetLocalEulerAngles({0, 90, 0});
  l = Measure();
  EXPECT_NEAR(l.left, l.right, 0.02 * l.both());
}

TEST_F(AudioFixture, FlatSoundIgnoresDistance) {
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f);
  s->Play();
  const double near = Measure().both();
  s->transform().SetLocalPosition({100, 0, 0});
  const Levels far = Measure();
  EXPECT_NEAR(far.both(), near, 0.01 * near);
  EXPECT_NEAR(far.left, far.right, 0.01 * near);
}

TEST_F(AudioFixture, MixerGroupAtMinus80SilencesAndZeroRestores) {
  AudioMixer::LoadMixers(Json::parse(R"({"PruebaMezcla": {"groups": [
      {"name": "Master", "exposed": "Prueba_General"},
      {"name": "Efectos", "parent": "Master", "volume": 0, "exposed": "Prueba_Efectos"}]}})"),
                         "test");
  AudioMixer* mixer = AudioMixer::Find("PruebaMezcla");
  ASSERT_NE(mixer, nullptr);
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f);
  s->outputAudioMixerGroup = AudioMixer::FindGroupByPath("PruebaMezcla/Efectos");
  ASSERT_NE(s->outputAudioMixerGroup, nullptr);
  s->Play();
  const double full = Measure().both();
  ASSERT_GT(full, 0.1);

  struct Case { const char* parameter; float db; double ratio; };
  for (Case c : {Case{"Prueba_Efectos", -80, 0.0}, Case{"Prueba_Efectos", 0, 1.0}, Case{"Prueba_Efectos", -6.0206f, 0.5},
                 Case{"Prueba_Efectos", -20, 0.1}, Case{"Prueba_General", -80, 0.0}}) {
    ASSERT_TRUE(mixer->SetFloat(c.parameter, c.db));
    EXPECT_NEAR(Measure().both() / full, c.ratio, 0.01) << c.parameter << " at " << c.db << " dB";
    mixer->SetFloat(c.parameter, 0);
  }
  float db = 1;
  EXPECT_TRUE(mixer->GetFloat("Prueba_Efectos", db));
  EXPECT_EQ(db, 0.0f);
  Log::SetEcho(false);
  EXPECT_FALSE(mixer->SetFloat("NoExiste", -10));
  Log::SetEcho(true);
}

TEST_F(AudioFixture, LoopingClipKeepsPlayingAndOneShotStopsByItself) {
  MakeListener({0, 0, 0});
  AudioSource* looped = MakeSource(test::Tone(0.25f, 440), {0, 0, 0}, 0.0f, true);
  AudioSource* once = MakeSource(test::Tone(0.25f, 660), {0, 0, 0}, 0.0f, false);
  looped->Play();
  once->Play();
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_TRUE(once->isPlaying());
  engine_.StepSeconds(1.0f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FALSE(once->isPlaying());
  // Still sounding a second later: four times the clip's length.
  EXPECT_GT(Measure(0.3f).both(), 0.1);
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_LT(Measure(0.1f).both(), 1e-6);
}

TEST_F(AudioFixture, OneShotAtAPointEndsAndFollowsFallOff) {
  MakeListener({0, 0, 0});
  AudioClipPtr tone = test::Tone(0.3f);
  AudioSource::PlayClipAtPoint(tone, {0, 0, 3.5f}, 1.0f, nullptr, 0.0f, 7.0f);
  EXPECT_EQ(audio_->playingOneShots(), 1);
  audio_->StartRecording();
  engine_.StepSeconds(0.2f);
  const double half = test::Rms(audio_->StopRecording()).both();
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(audio_->playingOneShots(), 0);
  // Half way to its maximum distance: half the level of the tone alone (0.5 amplitude centred).
  AudioSource* ref = MakeSource(tone, {0, 0, 0}, 0.0f, true);
  ref->Play();
  EXPECT_NEAR(half / Measure().both(), 0.5, 0.05);
  // Beyond its maximum it is not heard at all.
  ref->Stop();
  AudioSource::PlayClipAtPoint(tone, {0, 0, 9}, 1.0f, nullptr, 0.0f, 7.0f);
  EXPECT_LT(Measure(0.2f).both(), 1e-6);
}

TEST_F(AudioFixture, SwitchedOffListenerHearsNothing) {
  GameObject* first = MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f);
  s->Play();
  const double on = Measure().both();
  ASSERT_GT(on, 0.1);
  first->GetComponent<AudioListener>()->SetEnabled(false);
  EXPECT_EQ(audio_->activeListener(), nullptr);
  EXPECT_LT(Measure().both(), 1e-6);
  // Another listener takes over while the first is off (a drone's camera), far enough away
  // that a positional sound tells which one hears.
  AudioSource* p = MakeSource(test::Tone(1.0f, 550), {0, 0, 0}, 1.0f, true, 0, 7);
  s->Stop();
  p->Play();
  GameObject* drone = MakeListener({0, 0, 10});
  EXPECT_EQ(audio_->activeListener(), drone->GetComponent<AudioListener>());
  EXPECT_LT(Measure().both(), 1e-6);
  drone->GetComponent<AudioListener>()->SetEnabled(false);
  first->GetComponent<AudioListener>()->SetEnabled(true);
  EXPECT_GT(Measure().both(), 0.1);
}

TEST_F(AudioFixture, DisablingAPlayerStopsItAndPlayOnAwakeStartsIt) {
  MakeListener({0, 0, 0});
  GameObject* o = GameObject::Create("Musica");
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = test::Tone(1.0f);
  s->loop = true;
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);  // playOnAwake
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(Measure().both(), 0.1);
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_LT(Measure().both(), 1e-6);
}

TEST_F(AudioFixture, VolumeAndMuteScaleTheMix) {
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f);
  s->Play();
  const double full = Measure().both();
  s->volume = 0.25f;
  EXPECT_NEAR(Measure().both() / full, 0.25, 0.01);
  s->mute = true;
  EXPECT_LT(Measure().both(), 1e-6);
}

TEST(AudioWithoutDevice, TheGameRunsAndSoundsKeepTime) {
  test::SilentAudio silent(test::Tone(0.5f));
  Engine& engine = silent.engine;
  AudioModule& audio = *silent.audio;
  EXPECT_EQ(audio.device().kind(), AudioDevice::Kind::None);
  AudioSource* s = silent.source;
  s->Play();
  AudioSource::PlayClipAtPoint(s->clip, {0, 0, 0});
  EXPECT_TRUE(s->isPlaying());
  engine.StepSeconds(0.25f);
  EXPECT_TRUE(s->isPlaying());
  engine.StepSeconds(0.5f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio.playingOneShots(), 0);
}

TEST_F(AudioFixture, SceneBringsItsOwnMixerAndPlayersRouteByName) {
  const char* scene = R"({
    "settings": {"audio": {"mixers": {"MezclaDeEscena": {"groups": [
        {"name": "Master"}, {"name": "Voces", "parent": "Master", "volume": -6.0206, "exposed": "Voces_Volumen"}]}}}},
    "objects": [
      {"name": "Oyente", "components": [{"type": "AudioListener"}]},
      {"name": "Voz", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true,
                                      "outputAudioMixerGroup": "MezclaDeEscena/Voces"}]},
      {"name": "Perdida", "components": [{"type": "AudioSource", "playOnAwake": false,
                                          "outputAudioMixerGroup": "MezclaDeEscena/NoDescrito"}]}
    ]})";
  test::LogCapture log;
  auto& lines = log.lines;
  std::string error;
  ASSERT_TRUE(engine_.scenes().LoadSceneFromJson("ConMezcla", scene, &error)) << error;
  log.Stop();
  // The group named before the scene's mixers were read is the one they describe.
  auto* voz = GameObject::Find("Voz")->GetComponent<AudioSource>();
  ASSERT_NE(voz->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(voz->outputAudioMixerGroup, AudioMixer::FindGroupByPath("MezclaDeEscena/Voces"));
  EXPECT_FLOAT_EQ(voz->outputAudioMixerGroup->volumeDb(), -6.0206f);
  // A group nobody describes is reported once the scene runs.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("MezclaDeEscena/NoDescrito"), std::string::npos) << lines[0];

  voz->clip = test::Tone(1.0f);
  voz->Play();
  const double half = Measure().both();
  AudioMixer* m = AudioMixer::FindByParameter("Voces_Volumen");
  ASSERT_NE(m, nullptr);
  m->SetFloat("Voces_Volumen", 0);
  EXPECT_NEAR(half / Measure().both(), 0.5, 0.01);
  // The next scene starts from the authored volume again.
  ASSERT_TRUE(engine_.scenes().LoadSceneFromJson("Otra", R"({"objects": []})", &error)) << error;
  EXPECT_FLOAT_EQ(m->FindGroup("Voces")->volumeDb(), -6.0206f);
}

// A description with a value of the wrong kind is reported with its place and the rest of the
// mixer is still built; nothing is thrown out of the scene's start.
TEST(AudioMixer, FieldsOfTheWrongKindAreReportedNotThrown) {
  test::LogCapture log;
  auto& lines = log.lines;
  EXPECT_NO_THROW(AudioMixer::LoadMixers(Json::parse(R"({"MezclaTorcida": {"groups": [
      {"name": "Master"}, {"name": 7}, {"name": "Efectos", "parent": 1, "volume": -6}, {"name": "Voces"}]}})"),
                                         "scene 'Torcida' settings"));
  log.Stop();
  AudioMixer* m = AudioMixer::Find("MezclaTorcida");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->groups().size(), 3u);
  AudioMixerGroup* efectos = m->FindGroup("Efectos");
  ASSERT_NE(efectos, nullptr);
  EXPECT_EQ(efectos->parent(), m->master());
  EXPECT_FLOAT_EQ(efectos->volumeDb(), -6.0f);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("group 1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("'parent'"), std::string::npos) << lines[1];
  for (const std::string& l : lines) EXPECT_NE(l.find("scene 'Torcida' settings"), std::string::npos) << l;
}

// A call OpenAL refuses (a seek past the end, a volume that is not a number) must not be taken
// for the failure of the next player's or one-shot's voice.
TEST_F(AudioFixture, ARefusedCallDoesNotSpoilTheNextVoice) {
  MakeListener({0, 0, 0});
  AudioClipPtr tone = test::Tone(0.5f);
  AudioSource* first = MakeSource(tone, {0, 0, 0}, 0.0f, true);
  first->Play();
  test::LogCapture log;
  auto& lines = log.lines;
  first->SetTime(10.0f);
  AudioSource* second = MakeSource(tone, {0, 0, 0}, 0.0f, true);
  second->Play();
  const bool secondPlays = second->isPlaying();
  first->volume = std::nanf("");
  engine_.StepFrames(1, 1.0f / 60);
  AudioSource::PlayClipAtPoint(tone, {0, 0, 1}, 1.0f, nullptr, 0.0f, 7.0f);
  log.Stop();
  EXPECT_TRUE(secondPlays);
  EXPECT_EQ(audio_->playingOneShots(), 1);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// A player given a new clip plays that clip, even when it was made where the old one lay.
TEST_F(AudioFixture, ANewClipInTheOldClipsPlaceIsTheOneHeard) {
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(0.5f), {0, 0, 0}, 0.0f, true);
  s->Play();
  ASSERT_GT(Measure(0.1f).both(), 0.1);
  const auto oldPlace = reinterpret_cast<uintptr_t>(s->clip.get());
  s->clip = nullptr;
  AudioClipPtr quiet = AudioClip::FromSamples("silencio", std::vector<float>(22050, 0.0f), 1, 44100);
  if (reinterpret_cast<uintptr_t>(quiet.get()) != oldPlace) GTEST_SKIP() << "the new clip was made elsewhere";
  s->clip = quiet;
  s->Play();
  EXPECT_LT(Measure(0.1f).both(), 1e-6);
}

// A clip shared by two players keeps its buffer while either holds it; the buffer goes with
// the clip, not with the device.
TEST_F(AudioFixture, AClipsBufferLivesAsLongAsTheClip) {
  MakeListener({0, 0, 0});
  AudioClipPtr tone = test::Tone(0.5f);
  AudioSource* a = MakeSource(tone, {0, 0, 0}, 0.0f, true);
  AudioSource* b = MakeSource(tone, {0, 0, 0}, 0.0f, true);
  a->Play();
  b->Play();
  const unsigned buffer = tone->BufferFor(audio_->device());
  ASSERT_TRUE(alIsBuffer(buffer));
  tone.reset();
  GameObject::Destroy(a->gameObject());
  engine_.StepFrames(2, 1.0f / 60);
  EXPECT_TRUE(alIsBuffer(buffer));
  EXPECT_TRUE(b->isPlaying());
  EXPECT_GT(Measure(0.1f).both(), 0.1);
  GameObject::Destroy(b->gameObject());
  engine_.StepFrames(2, 1.0f / 60);
  EXPECT_FALSE(alIsBuffer(buffer));
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndPitchChangesTheLength) {
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f, false);
  s->Play();
  engine_.StepSeconds(0.3f);
  s->Pause();
  const float at = s->time();
  EXPECT_NEAR(at, 0.3f, 0.02f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_LT(Measure(0.5f).both(), 1e-6);
  EXPECT_FLOAT_EQ(s->time(), at);
  s->UnPause();
  EXPECT_GT(Measure(0.2f).both(), 0.1);
  // The overall pause holds every player, and lets them go on.
  AudioListener::SetPause(true);
  EXPECT_LT(Measure(0.2f).both(), 1e-6);
  AudioListener::SetPause(false);
  EXPECT_GT(Measure(0.1f).both(), 0.1);

  // Twice the pitch: a one-second clip is over in half a second.
  AudioSource* fast = MakeSource(test::Tone(1.0f), {0, 0, 0}, 0.0f, false);
  fast->pitch = 2.0f;
  fast->Play();
  engine_.StepSeconds(0.4f);
  EXPECT_TRUE(fast->isPlaying());
  engine_.StepSeconds(0.2f);
  EXPECT_FALSE(fast->isPlaying());
}

// A clip loaded by name holds only its format and length; its file is decoded into the device's
// buffer, whole, when it is first played, and heard like any other clip.
TEST_F(AudioFixture, AClipLoadedByNameIsDecodedIntoItsBufferWhenFirstPlayed) {
  MakeListener({0, 0, 0});
  for (const char* name : {"generated/paso_1", "generated/suspenso_1"}) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = AudioClip::Load(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->streamed());  // short enough to be held whole
    AudioSource* s = MakeSource(clip, {0, 0, 0}, 0.0f, true);
    s->Play();
    ALint bytes = 0;
    alGetBufferi(clip->BufferFor(audio_->device()), AL_SIZE, &bytes);
    EXPECT_EQ(static_cast<size_t>(bytes), clip->samples() * clip->channels() * sizeof(int16_t));
    EXPECT_GT(Measure(0.3f).both(), 0.001);  // the swell begins softly; silence is far below
    GameObject::Destroy(s->gameObject());
  }
}

// The file of a clip loaded by name is read again when the clip is first played: one spoiled in
// between is said once, naming the clip, and the clip plays silence.
TEST_F(AudioFixture, AClipWhoseFileIsSpoiledBeforeItPlaysIsSaidOnceAndSilent) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "vigilia-clip-spoiled";
  std::filesystem::create_directories(root / "audio");
  test::WriteBytes(root / "audio" / "estropeado.wav",
                   test::ReadBytes(test::AssetsDir() / "audio" / "generated" / "paso_1.wav"));
  struct Restore {
    std::filesystem::path root = Resources::Root();
    ~Restore() {
      Resources::SetRoot(root);
      AudioClip::ClearCache();
    }
  } restore;
  Resources::SetRoot(root);
  AudioClip::ClearCache();
  AudioClipPtr clip = AudioClip::Load("estropeado");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->length(), 0.1f);
  test::WriteBytes(root / "audio" / "estropeado.wav", "RIFF");
  MakeListener({0, 0, 0});
  AudioSource* s = MakeSource(clip, {0, 0, 0}, 0.0f, false);
  test::LogCapture log;
  s->Play();
  s->Play();
  log.Stop();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("estropeado"), std::string::npos) << log.errors[0];
  EXPECT_LT(Measure(0.1f).both(), 1e-6);
  std::filesystem::remove_all(root);
}

// A long clip is played from its file as it goes. It is heard the same as the clip held whole,
// across a seek and the seam of its loop; without looping it stops at its end; a pause holds
// its place, and pitch and volume apply as to any voice.
TEST_F(AudioFixture, ALongClipStreamsTheSameSoundAsTheClipHeldWhole) {
  MakeListener({0, 0, 0});
  AudioClipPtr streamed = AudioClip::Load("generated/persecucion_1");
  ASSERT_NE(streamed, nullptr);
  ASSERT_TRUE(streamed->streamed());
  std::vector<float> samples;
  for (int16_t v : streamed->Samples()) samples.push_back(v / 32767.0f);
  AudioClipPtr whole = AudioClip::FromSamples("persecucion_entera", samples, streamed->channels(), streamed->frequency());
  ASSERT_FALSE(whole->streamed());
  const float length = streamed->length();
  ASSERT_NEAR(whole->length(), length, 1e-3f);

  auto record = [&](const AudioClipPtr& clip, float from, float seconds, float volume = 1.0f) {
    AudioSource* s = MakeSource(clip, {0, 0, 0}, 0.0f, true);
    s->volume = volume;
    s->Play();
    s->SetTime(from);
    audio_->StartRecording();
    engine_.StepSeconds(seconds, 1.0f / 60);
    std::vector<float> heard = audio_->StopRecording();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), std::fmod(from + seconds, length), 0.05f);
    GameObject::Destroy(s->gameObject());
    engine_.StepFrames(1, 1.0f / 60);
    return heard;
  };
  const std::vector<float> fromStream = record(streamed, length - 1.0f, 2.5f);
  const std::vector<float> fromWhole = record(whole, length - 1.0f, 2.5f);
  const std::vector<float> halfStream = record(streamed, length - 1.0f, 2.5f, 0.5f);
  ASSERT_EQ(fromStream.size(), fromWhole.size());
  ASSERT_EQ(fromStream.size(), halfStream.size());
  // The mixer treats a queue of pieces a shade differently from one buffer (the two differ by a
  // few parts in ten thousand); a lost, doubled or shifted piece, or a seam out of place,
  // differs everywhere after it by as much as the sound itself.
  double squared = 0, squaredHalf = 0, signal = 0;
  float largest = 0, loudest = 0;
  size_t count = 0;
  for (size_t i = 4096; i < fromStream.size(); ++i, ++count) {  // past the voices' first fade-in
    const float d = fromStream[i] - fromWhole[i];
    const float h = halfStream[i] - 0.5f * fromStream[i];
    squared += double(d) * d;
    squaredHalf += double(h) * h;
    signal += double(fromWhole[i]) * fromWhole[i];
    largest = std::max(largest, std::abs(d));
    loudest = std::max(loudest, std::abs(fromWhole[i]));
  }
  EXPECT_GT(loudest, 0.1f);
  EXPECT_LT(largest, 0.01f);
  EXPECT_LT(std::sqrt(squared / signal), 0.01);  // 40 dB under the sound
  EXPECT_LT(std::sqrt(squaredHalf / signal), 0.01);

  // Placed in the world to the listener's right, it is heard on the right.
  AudioSource* placed = MakeSource(streamed, {3, 0, 0}, 1.0f, true, 1, 10);
  placed->Play();
  const Levels side = Measure(0.3f);
  EXPECT_GT(side.right, 1.5 * side.left);
  GameObject::Destroy(placed->gameObject());

  AudioSource* s = MakeSource(streamed, {0, 0, 0}, 0.0f, false);
  s->Play();
  engine_.StepSeconds(0.3f, 1.0f / 60);
  s->Pause();
  const float at = s->time();
  EXPECT_NEAR(at, 0.3f, 0.03f);
  EXPECT_LT(Measure(0.2f).both(), 1e-6);
  EXPECT_NEAR(s->time(), at, 1e-3f);
  s->UnPause();
  EXPECT_GT(Measure(0.2f).both(), 0.02);
  // Near its end, without looping: at twice the pitch the last second takes half as long.
  s->SetTime(length - 1.0f);
  s->pitch = 2.0f;
  engine_.StepSeconds(0.4f, 1.0f / 60);
  EXPECT_TRUE(s->isPlaying());
  engine_.StepSeconds(0.2f, 1.0f / 60);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_LT(Measure(0.1f).both(), 1e-6);
}
