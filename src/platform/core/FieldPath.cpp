/*
 * Splits text such as "steps[1].high" into steps and follows them through a JSON value. TryParse
 * fills two lists of equal length, the step texts and whether each came from brackets. Step 0
 * names the field, so Find and HasOnlyMembers begin at 1, and Find must be given that field's
 * value, not the component's. Failures come back as false or null with a message in `error`, which
 * must point to a string.
 */
#include "platform/core/FieldPath.h"

#include <charconv>

namespace engine {

bool FieldPath::TryParse(std::string_view text, FieldPath* out, std::string* error) {
  FieldPath p;
  if (text.empty()) {
    *error = "no field name";
    return false;
  }
  auto fail = [&](const std::string& why) {
    *error = why + " in '" + std::string(text) + "'";
    return false;
  };
  size_t i = 0;
  bool first = true;
  while (i < text.size() || first) {
    bool index = false;
    if (!first) {
      // In "a." the dot is consumed here and i reaches the end of the text; the next step is then
      // empty and refused below.
      if (text[i] == '.') ++i;
      else if (text[i] == '[') index = true;
      else return fail("expected '.' or '['");
    } else if (i < text.size() && text[i] == '[') {
      return fail("a field name must come before '['");
    }
    first = false;
    std::string step;
    if (index) {
      size_t close = text.find(']', i);
      if (close == std::string_view::npos) return fail("unclosed '['");
      step = std::string(text.substr(i + 1, close - i - 1));
      size_t n = 0;
      auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), n);
      // The end check refuses "[1x]", where parsing stops at the x. "[-1]" and a number too large
      // for size_t fail through ec.
      if (step.empty() || ec != std::errc() || end != step.data() + step.size())
        return fail("index [" + step + "] is not a whole number");
      i = close + 1;
    } else {
      size_t end = text.find_first_of(".[", i);
      if (end == std::string_view::npos) end = text.size();
      step = std::string(text.substr(i, end - i));
      if (step.empty()) return fail("empty field name");
      i = end;
    }
    p.steps_.push_back(std::move(step));
    p.isIndex_.push_back(index);
  }
  *out = std::move(p);
  return true;
}

bool FieldPath::HasOnlyMembers() const {
  for (size_t i = 1; i < isIndex_.size(); ++i)
    if (isIndex_[i]) return false;
  return true;
}

const Json* FieldPath::Find(const Json& whole, std::string* error) const {
  const Json* cur = &whole;
  for (size_t i = 1; i < steps_.size(); ++i) {
    const std::string& s = steps_[i];
    size_t idx = 0;
    // Each step is tried as a number, but for a ".2" step the result counts only when the current
    // value is an array. On an object, "2" is looked up as a member name.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), idx);
    const bool number = ec == std::errc() && end == s.data() + s.size();
    // ".2" on an array reads as "[2]", as it always has.
    if (isIndex_[i] || (number && cur->is_array())) {
      // Indices count from 0, so [3] on an array of three elements fails with "no element [3] (the
      // array has 3)".
      if (!cur->is_array() || idx >= cur->size()) {
        *error = cur->is_array() ? "no element [" + s + "] (the array has " + std::to_string(cur->size()) + ")"
                                 : "[" + s + "] goes inside a value that is not an array";
        return nullptr;
      }
      cur = &(*cur)[idx];
    } else if (cur->is_object()) {
      auto it = cur->find(s);
      if (it == cur->end()) {
        *error = "no member '" + s + "'";
        return nullptr;
      }
      cur = &*it;
    } else {
      *error = "'" + s + "' goes inside a value that has no parts";
      return nullptr;
    }
  }
  return cur;
}

Json* FieldPath::Find(Json& whole, std::string* error) const {
  // The cast takes away only the const added in this call: `whole` arrived non-const, and the
  // result points to it or into it.
  return const_cast<Json*>(Find(static_cast<const Json&>(whole), error));
}

}  // namespace engine
