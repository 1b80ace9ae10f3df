// Access to the save files written by a conforming formatter, shared by the serialization tests.
#pragma once

#include <filesystem>
#include <string>

#include "support/Fixtures.h"

namespace nrbf_test {

inline std::filesystem::path SavesDir() { return test::FixturePath("saves"); }

inline std::string ReadFixture(const std::string& name) { return test::ReadBytes(SavesDir() / name); }

}  // namespace nrbf_test
