// Reads JSON text from a file: every fault of the text, however the parser words it, comes
// back as one error line naming the file and the line and column.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace engine {

class JsonReader {
 public:
  /// Arrays and objects nested deeper than this are refused before anything is built: every
  /// walk over a document (copies, dumps, the scene builder) recurses once per level.
  static constexpr int kMaxDepth = 256;

  /// The document in `text`, or nothing with `error` set to
  /// "LABEL: bad JSON at line L, column C: REASON". Never throws.
  /// `consumed`, when given, is kept near the number of bytes parsed so far, for a reader on
  /// another thread that shows progress.
  static std::optional<Json> Parse(std::string_view text, const std::string& label, std::string* error,
                                   std::atomic<size_t>* consumed = nullptr);

  /// Line and column (both from 1) of byte `offset` of `text`.
  static std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset);
};

}  // namespace engine
