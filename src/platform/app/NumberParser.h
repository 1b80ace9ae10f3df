// The one reader of numbers typed by a person: script arguments and command-line flags.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Decimal text only. Everything else is refused rather than read as 0 or as something near:
/// empty text, words, "nan", "inf", hexadecimal ("0x10"), trailing characters ("3m") and values
/// a double or the asked type cannot hold.
class NumberParser {
 public:
  /// A finite number: "3", "-0.25", "+2", "1e-3".
  static bool TryParse(std::string_view text, double* out);
  /// A whole number in [lo, hi]: "12", "-3".
  static bool TryParseWhole(std::string_view text, long long lo, long long hi, long long* out);
  /// An unsigned whole number of the full 64-bit range (seeds).
  static bool TryParseUnsigned(std::string_view text, uint64_t* out);
};

}  // namespace engine
