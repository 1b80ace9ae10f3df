// A path to a part of a component's field: "limits.high", "steps[1]", "tint.r".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace engine {

/// The first step names the field; later steps are record members or array indices, written
/// as ".member" and "[index]". Scripts and animation tracks both address fields this way.
class FieldPath {
 public:
  /// Refuses an empty step ("a..b", "a.", ".a", "a[]"), an unclosed '[' and an index that is
  /// not a whole number. Fills `error` on failure.
  static bool TryParse(std::string_view text, FieldPath* out, std::string* error);

  const std::string& field() const { return steps_.front(); }
  /// The steps after the field name.
  std::vector<std::string> inner() const { return {steps_.begin() + 1, steps_.end()}; }
  bool IsWholeField() const { return steps_.size() == 1; }
  /// Whether every inner step is a record member (none is an array index).
  bool HasOnlyMembers() const;

  /// The part of a field's whole value that the inner steps name; null with `error` filled
  /// when the value has no such part.
  Json* Find(Json& whole, std::string* error) const;
  const Json* Find(const Json& whole, std::string* error) const;

 private:
  std::vector<std::string> steps_;
  std::vector<bool> isIndex_;
};

}  // namespace engine
