// Checks a TrueType file's tables before the glyph rasteriser reads them: it trusts every count
// and offset it finds, so a damaged file would be read past its end.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// Everything the rasteriser reads is checked to lie inside its table: the table directory, the
/// header tables, the character map it will use, the glyph locations, every glyph's outline
/// (points and composite parts, whose nesting must end), the metrics and the kerning tables.
class FontValidator {
 public:
  /// True when the font at `offset` in `data` is safe to read; otherwise false with the first
  /// fault found in `why` (naming the table and the entry).
  static bool Check(const std::vector<unsigned char>& data, int offset, std::string* why);
};

}  // namespace engine
