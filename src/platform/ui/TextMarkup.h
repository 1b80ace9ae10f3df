// Decodes a label's UTF-8 text and its colour markup into coloured characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct MarkedChar {
  char32_t codepoint;
  Color color;
};

/// The game's texts colour words with <color=#rrggbb>...</color> (or #rrggbbaa), possibly
/// nested. Any other tag, or a malformed one, is shown as written, so a typo stays visible.
class TextMarkup {
 public:
  /// Characters of `text` with their colours; `base` outside any colour tag. Carriage returns
  /// are dropped and tabs become spaces. The alpha of a
  /// tag's colour multiplies the base alpha, so a fading label fades its coloured words too.
  static std::vector<MarkedChar> Parse(std::string_view text, const Color& base, bool richText = true);
  /// UTF-8 to code points; a malformed byte becomes U+FFFD.
  static std::u32string DecodeUtf8(std::string_view text);
  /// "#rrggbb" or "#rrggbbaa" to a colour.
  static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine
