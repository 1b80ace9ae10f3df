// The whole text resource as stored: {"lines": [{"key": ..., "line": [...]}, ...]}.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/LanguageOverLine.h"

struct LanguageOverText {
  std::vector<LanguageOverLine> lines;

  /// Reads the resource text. Members other than "lines", "key" and "line" are ignored. On a
  /// fault returns nothing and fills `error` with the place (`origin`, entry number).
  static std::optional<LanguageOverText> Parse(const std::string& text, const std::string& origin, std::string* error);
};
