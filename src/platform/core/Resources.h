// Read-only game assets: scenes, texts, sounds, textures, models and animations under assets/.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace engine {

class Resources {
 public:
  /// The assets directory: set by the engine options, else VIGILIA_ASSETS, else the one beside
  /// the executable, else the source tree's.
  static const std::filesystem::path& Root();
  static void SetRoot(const std::filesystem::path& dir);
  /// Full path of an asset given relative to the root ("scenes/EscenaMenu.json").
  static std::filesystem::path Path(const std::string& relative);
  /// Whether a name stays inside the assets folder: relative, with no ".." part. Exists and
  /// every read refuse, with an error line, a name that does not.
  static bool IsInside(const std::string& relative);
  static bool Exists(const std::string& relative);
  /// Whole text of an asset, or nothing when it is missing.
  static std::optional<std::string> ReadText(const std::string& relative);
  /// Same, read in pieces, telling `progress(bytesRead, fileSize)` after each (a background
  /// load shows it).
  static std::optional<std::string> ReadText(const std::string& relative,
                                             const std::function<void(size_t, size_t)>& progress);
  /// A JSON asset. A missing file or bad JSON is logged, naming `what` ("animation clip 'x'")
  /// and the file, and gives nothing.
  static std::optional<Json> ReadJson(const std::string& relative, const std::string& what);
  /// A text resource by name, as the game's text tables ask for it ("script.es" is
  /// assets/text/script.es).
  static std::optional<std::string> LoadText(const std::string& name);
};

}  // namespace engine
