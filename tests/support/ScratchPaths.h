// Scratch paths for tests. CTest runs every test case as its own process, many at once, so each
// case gets names of its own: two cases never write, read or remove each other's files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test {

/// TEMP/STEM-SUITE-CASE-PID, unique to the running test case.
inline std::filesystem::path UniqueTestPath(const std::string& stem) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = stem;
  if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
  name += "-" + std::to_string(::getpid());
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return std::filesystem::temp_directory_path() / name;
}


/// A scratch folder of the running test case, empty when made and removed with the object.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& stem) : path_(UniqueTestPath(stem)) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
