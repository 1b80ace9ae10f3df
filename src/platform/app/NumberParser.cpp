/*
 * Reads a typed number by dropping one leading plus and handing the rest to from_chars, which must
 * then use up the whole text; out is written only on success, so a caller's default survives a
 * refusal.
 */
#include "platform/app/NumberParser.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
// from_chars takes no leading '+', which people write ("drag 3 +200 0").
std::string_view DropPlus(std::string_view text) {
  // A plus before another sign stays, so "+-5" and "++5" fail in from_chars instead of being read
  // as -5 and 5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}
}  // namespace

bool NumberParser::TryParse(std::string_view text, double* out) {
  text = DropPlus(text);
  if (text.empty()) return false;
  // from_chars reads "inf" and "nan" as numbers, and "0x10" as 0 followed by "x10".
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool NumberParser::TryParseWhole(std::string_view text, long long lo, long long hi, long long* out) {
  text = DropPlus(text);
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  // Both bounds are allowed: with lo 0 and hi 31, "31" passes and "32" is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool NumberParser::TryParseUnsigned(std::string_view text, uint64_t* out) {
  text = DropPlus(text);
  if (text.empty() || text[0] == '-') return false;
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *out = v;
  return true;
}

}  // namespace engine
