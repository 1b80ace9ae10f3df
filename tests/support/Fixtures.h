// Where the tests' real data lies (the save fixtures under tests/fixtures, the game's assets) and
// small whole-file reads and writes for building and checking test files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

/// The shared fixtures folder. CTest names it in VIGILIA_FIXTURES; a test program started by
/// hand falls back to the fixtures folder of the checkout it was built from.
inline std::filesystem::path FixturesDir() {
  if (const char* env = std::getenv("VIGILIA_FIXTURES"); env && *env) return env;
  return VIGILIA_TEST_FIXTURES_DIR;
}

/// A file or folder inside the shared fixtures, e.g. FixturePath("saves/datos_fresh.dat").
inline std::filesystem::path FixturePath(const std::filesystem::path& relative) { return FixturesDir() / relative; }

/// The game's assets folder of this checkout.
inline std::filesystem::path AssetsDir() {
  if (const char* env = std::getenv("VIGILIA_ASSETS"); env && *env) return env;
  return std::filesystem::path(VIGILIA_TEST_SOURCE_DIR) / "assets";
}

/// The whole file as bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Replaces the file with `bytes`.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace test
