// What every fuzz target shares: a quiet log and a scratch folder of its own process.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace fuzz {

/// Damaged input is logged line after line; the console would spend more time than the reader.
inline void QuietLog() {
  static const bool once = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)once;
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder that this process alone writes, made on first use.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path d = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                              ("vigilia-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

/// Writes the input to a file of the scratch folder, for readers that take a path.
inline std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes) {
  std::filesystem::path p = Scratch() / name;
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

}  // namespace fuzz
