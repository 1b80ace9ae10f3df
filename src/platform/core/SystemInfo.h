// What the device tells about itself: its language, and opening web addresses.
#pragma once

#include <string>

namespace engine {

class SystemInfo {
 public:
  /// The system's language as a two-letter lower-case code from the game's list ("es", "en",
  /// "fr"...); "en" for a language not on the list or not identified.
  static std::string LanguageCode();
  /// Makes LanguageCode() answer `code` (tests; an empty code goes back to the device's).
  static void OverrideLanguage(const std::string& code);
  /// Maps a locale or language name ("es_ES.UTF-8", "pt-BR", "zh-Hans") to the game's code.
  static std::string CodeForLocale(const std::string& locale);
  /// Opens a web address in the browser; returns false when the device cannot.
  static bool OpenUrl(const std::string& url);
};

}  // namespace engine
