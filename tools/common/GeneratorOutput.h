// What every asset generator does around its recipes: read "OUTPUT_DIR [--list]", make the
// folder, and replace each file in one step so that an interrupted build never leaves half a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace generator {

struct Output {
  std::filesystem::path dir;
  bool list = false;  // print each file written
};

/// The output folder named on the command line, created if missing; nothing (after a message
/// on stderr) when the words are wrong or the folder cannot be made. `exitCode` is then 2 for
/// a usage error and 1 for a folder error.
inline std::optional<Output> OpenOutput(const char* tool, int argc, char** argv, int& exitCode) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--list") != 0)) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--list]\n", tool);
    exitCode = 2;
    return std::nullopt;
  }
  Output out{argv[1], argc == 3};
  std::error_code ec;
  std::filesystem::create_directories(out.dir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot create %s: %s\n", tool, out.dir.c_str(), ec.message().c_str());
    exitCode = 1;
    return std::nullopt;
  }
  return out;
}

/// Writes the bytes beside the file and renames them over it.
inline bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

inline bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  return WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace generator
