// Access to the save files written by a conforming formatter, shared by the serialization tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nrbf_test {

inline std::filesystem::path SavesDir() {
  const char* env = std::getenv("VIGILIA_FIXTURES");
  std::filesystem::path root = env && *env ? env : "/work/shared/fixtures";
  return root / "saves";
}

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(SavesDir() / name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace nrbf_test
