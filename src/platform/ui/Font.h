// A TrueType font read with stb_truetype, with one glyph atlas per pixel size in use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace engine {

/// The atlases hold printable ASCII, Latin-1 (every Spanish letter and sign: á é í ó ú ñ ü
/// ¡ ¿ and capitals) and common typographic marks (quotes, dashes, ellipsis).
class Font {
 public:
  ~Font();
  /// A font by name: empty or "DejaVuSans" is the default; otherwise assets/fonts/NAME.ttf or
  /// the system's DejaVu folder. Null (logged) when the file is missing or unreadable.
  static Font* Get(const std::string& name = "");
  /// Reads a font file; null when it is not a font or its tables are damaged (`why` says how).
  static std::unique_ptr<Font> Load(const std::string& path, std::string* why = nullptr);

  /// The atlas for an em size in pixels (clamped to 4..256), built on first use.
  const FontAtlas& Atlas(int pixelSize);
  /// Extra advance between two code points at a pixel size (kerning), in pixels.
  float Kerning(char32_t a, char32_t b, int pixelSize) const;
  const std::string& path() const { return path_; }

 private:
  Font() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<unsigned char> data_;
  std::string path_;
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
