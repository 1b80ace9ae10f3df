// Shared by the save-file tests: a fresh data directory per test, the error lines logged, and
// the formatter's own save files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataDirectory.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

namespace save_test {

using test::ReadBytes;
using test::WriteBytes;

inline std::filesystem::path SavesDir() { return test::FixturePath("saves"); }

inline std::string Fixture(const std::string& name) { return ReadBytes(SavesDir() / name); }

/// Gives each test an empty data directory and collects the error lines it logs.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDir>("vigilia-save");
    dir_ = scratch_->path();
    engine::DataDirectory::SetPath(dir_);
  }

  void TearDown() override {
    log_.Stop();
    scratch_.reset();
  }

  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  std::string Saved(const std::string& name) const { return ReadBytes(File(name)); }
  bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }

  std::unique_ptr<test::ScratchDir> scratch_;
  std::filesystem::path dir_;
  test::LogCapture log_;
  std::vector<std::string>& errors_ = log_.errors;
};

}  // namespace save_test
