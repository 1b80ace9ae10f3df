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

}  // namespace test
