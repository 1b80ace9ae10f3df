// The sound device: opening the output with no sound card shows the game's one line, not the
// sound library's own; the null device keeps time.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "AudioTestSupport.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Scene.h"
#include "support/ScratchPaths.h"

using namespace engine;

TEST(AudioDevice, OpeningTheOutputPrintsAtMostTheGamesOwnLine) {
  // What reaches the standard error stream while the device opens, caught in a file.
  const std::string path = test::UniqueTestPath("vigilia_audio_stderr").string();
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, STDERR_FILENO);
  close(file);
  std::unique_ptr<AudioDevice> device = AudioDevice::OpenOutput();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  std::istringstream lines(text);
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) printed.push_back(line);
  // A machine with a sound card prints nothing; one without prints the game's line only.
  if (device) {
    EXPECT_TRUE(printed.empty()) << text;
  } else {
    ASSERT_EQ(printed.size(), 1u) << text;
    EXPECT_EQ(printed[0], "[info] audio: no sound output device");
  }
}

// Without a sound system the null device keeps each voice's time through pauses and seeks, as a
// real one would, so waits on sounds end when they would have.
TEST(AudioDevice, TheNullDeviceKeepsTimeThroughPausesAndSeeks) {
  test::SilentAudio silent(test::Tone(1.0f));
  Engine& engine = silent.engine;
  ASSERT_EQ(silent.audio->device().kind(), AudioDevice::Kind::None);
  AudioSource* s = silent.source;
  s->Play();
  engine.StepSeconds(0.25f);
  EXPECT_NEAR(s->time(), 0.25f, 0.03f);
  s->Pause();
  engine.StepSeconds(2.0f);
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 0.03f) << "a pause holds the time";
  s->SetTime(0.9f);
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(s->isPlaying()) << "the seek brought the end nearer";
  // The overall pause holds a looping voice too, and lets it go on.
  s->loop = true;
  s->Play();
  AudioListener::SetPause(true);
  engine.StepSeconds(0.1f);
  EXPECT_FALSE(s->isPlaying());
  AudioListener::SetPause(false);
  engine.StepSeconds(0.1f);
  EXPECT_TRUE(s->isPlaying());
}
