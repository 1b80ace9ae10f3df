// The whole text resource as stored: {"lines": [{"key": ..., "line": [...]}, ...]}.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/LanguageOverLine.h"

struct LanguageOverText {
  std::vector<LanguageOverLine> lines;

  /// Reads the resource text. Members other than "lines", "key" and "line" are ignored. A text
  /// that is not such an object gives nothing, with the reason in `error`. An entry without a
  /// string key or with a line that is not a string is left out, and `skipped` (when given)
  /// receives one message for it naming `origin`, the entry number and its key.
  static std::optional<LanguageOverText> Parse(const std::string& text, const std::string& origin, std::string* error,
                                               std::vector<std::string>* skipped = nullptr);
};
