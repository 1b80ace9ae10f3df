// Stored settings: string values by key, kept in settings.json in the data directory.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Read once from disk on first use; every change is written at once (atomically).
class Settings {
 public:
  /// A stored settings file is a handful of short values; past these bounds it is damaged.
  static constexpr size_t kMaxFileBytes = 64 * 1024;
  static constexpr size_t kMaxMembers = 256;

  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  /// Forgets what was read, so the next call reads the file again (a new data directory).
  static void Reload();
};

}  // namespace engine
