// The application's private data directory and atomic file writes inside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Where saved progress and settings live: SDL's pref path for the game, or the directory
/// given with --data-dir (tests always give one).
class DataDirectory {
 public:
  /// The directory, created on first use.
  static const std::filesystem::path& Path();
  static void SetPath(const std::filesystem::path& dir);

  /// Full path of a file name inside the directory.
  static std::filesystem::path FilePath(const std::string& fileName);
  static bool Exists(const std::string& fileName);
  /// The whole file, or nothing when it is missing or unreadable.
  static std::optional<std::string> Read(const std::string& fileName);
  /// Writes to NAME.tmp, flushes it and renames it over NAME, so a write cut short never
  /// destroys the previous file. On failure returns false and fills `error`.
  static bool WriteAtomic(const std::string& fileName, const std::string& bytes, std::string* error = nullptr);
  /// Same, for a full path anywhere (tools that edit a file given on the command line).
  static bool WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* error = nullptr);
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
