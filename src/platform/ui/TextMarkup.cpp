/*
 * Turns a label's UTF-8 bytes into code points and gives each kept one the colour of the innermost
 * open tag. Parse decodes first and then scans code points, so the tag search cannot land inside a
 * multi-byte character. Open colours sit on a stack local to the call, and nothing is kept between
 * calls.
 */
#include "platform/ui/TextMarkup.h"

namespace engine {

std::u32string TextMarkup::DecodeUtf8(std::string_view s) {
  static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text fails here, before its missing bytes are read.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    // The mask keeps the lead byte's payload bits. C3 A9 has one extra byte: C3 & 1F is 3, then 3
    // << 6 | 29 gives E9.
    char32_t cp = !ok ? 0 : extra == 0 ? c : (c & (0x7F >> (extra + 1)));
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    // Testing ok first matters: extra may be -1, which must not index minimum. The table refuses
    // overlong forms, such as C0 80 for 0.
    if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);  // skip one byte and resynchronise on the next
      ++i;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

bool TextMarkup::ParseHexColor(std::string_view hex, Color& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
    int v = 0;
    for (int j = 0; j < 2; ++j) {
      char c = hex[1 + k * 2 + j];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    ch[k] = v / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

std::vector<MarkedChar> TextMarkup::Parse(std::string_view text, const Color& base, bool richText) {
  std::u32string cps = DecodeUtf8(text);
  std::vector<MarkedChar> out;
  out.reserve(cps.size());
  std::vector<Color> stack{base};
  auto ascii = [&](size_t from, size_t to) {
    std::string s;
    for (size_t k = from; k < to; ++k) {
      if (cps[k] > 0x7F) return std::string();
      s.push_back(static_cast<char>(cps[k]));
    }
    return s;
  };
  for (size_t i = 0; i < cps.size(); ++i) {
    if (richText && cps[i] == U'<') {
      size_t close = cps.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        std::string tag = ascii(i + 1, close);
        Color c;
        if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
          // Alpha multiplies base.a, not the enclosing tag's alpha, so nesting does not compound
          // it.
          stack.push_back({c.r, c.g, c.b, c.a * base.a});
          i = close;
          continue;
        }
        // The base colour at the bottom is never popped; a stray "/color" falls through and is
        // shown.
        if (tag == "/color" && stack.size() > 1) {
          stack.pop_back();
          i = close;
          continue;
        }
      }
    }
    if (cps[i] == U'\r') continue;  // texts written on other systems end lines with \r\n
    out.push_back({cps[i] == U'\t' ? U' ' : cps[i], stack.back()});
  }
  return out;
}

}  // namespace engine
