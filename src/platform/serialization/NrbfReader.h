// Reads an MS-NRBF stream (the published .NET Remoting Binary Format) into an NrbfDocument.
// Bad data never crashes: every fault comes back as a message with the byte offset.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/serialization/NrbfDocument.h"

namespace engine {

/// Bounds that keep a hostile or damaged stream from exhausting memory or the stack.
struct NrbfReadLimits {
  /// Array elements in the whole stream.
  size_t maxElements = size_t{1} << 24;
  /// Objects written inline inside other objects' members.
  int maxDepth = 64;
};

/// What NrbfReader::Read returns: the document, or an error and where it was found.
struct NrbfReadResult {
  NrbfDocument document;
  /// Empty on success; otherwise "byte N: what is wrong".
  std::string error;
  size_t errorOffset = 0;

  bool Ok() const { return error.empty(); }
};

class NrbfReader {
 public:
  /// Reads a whole stream: header, records in any order the format allows, MessageEnd. Member
  /// references (forward ones too) are checked once the stream has been read.
  static NrbfReadResult Read(std::string_view bytes);
  static NrbfReadResult Read(std::string_view bytes, const NrbfReadLimits& limits);
};

}  // namespace engine
