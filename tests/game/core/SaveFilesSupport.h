// Shared by the save-file tests: a fresh data directory per test, the error lines logged, and
// the formatter's own save files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"

namespace save_test {

inline std::filesystem::path SavesDir() {
  const char* env = std::getenv("VIGILIA_FIXTURES");
  std::filesystem::path root = env && *env ? env : "/work/shared/fixtures";
  return root / "saves";
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string Fixture(const std::string& name) { return ReadBytes(SavesDir() / name); }

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

/// Gives each test an empty data directory and collects the error lines it logs.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vigilia-save-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    dir_ = buffer.data();
    engine::DataDirectory::SetPath(dir_);
    engine::Log::SetEcho(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }

  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  std::string Saved(const std::string& name) const { return ReadBytes(File(name)); }
  bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }

  std::filesystem::path dir_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

}  // namespace save_test
