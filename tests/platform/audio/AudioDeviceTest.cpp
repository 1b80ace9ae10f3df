// Opening the sound output: with no sound card the player sees the game's one line, not the
// sound library's own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/ScratchPaths.h"
#include "platform/audio/AudioDevice.h"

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
