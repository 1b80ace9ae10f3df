// Writes an NrbfDocument as an MS-NRBF stream, record for record and byte for byte what a
// conforming binary formatter emits for the same object graph.
#pragma once

#include <string>

#include "platform/serialization/NrbfDocument.h"

namespace engine {

class NrbfWriter {
 public:
  /// Serialises the graph reachable from the document's root into `out`. Objects are
  /// renumbered the formatter's way (root 1, then libraries and objects in the order they are
  /// first met, the objects written breadth first); a class met again is written as
  /// ClassWithId. Returns false and fills `error` when the graph cannot be written (a dangling
  /// reference, a member value that does not fit its type, a missing library).
  static bool Write(const NrbfDocument& document, std::string& out, std::string& error);
};

}  // namespace engine
