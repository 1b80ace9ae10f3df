// A picture in memory: RGBA bytes, rows from the top, read from and written to PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Image {
  /// The largest side a picture file may have; larger ones are refused when read.
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  /// width * height * 4 bytes, the first row is the top of the picture.
  std::vector<uint8_t> pixels;

  Image() = default;
  Image(int w, int h, Color fill = Color::Black());
  bool empty() const { return width <= 0 || height <= 0; }

  /// Pixel at (x, y) from the top-left, as 0..1 colour; out of range reads transparent black.
  Color At(int x, int y) const;
  void Set(int x, int y, const Color& c);

  /// Reads a PNG or JPEG picture; an empty image and a logged error on fault, for any other
  /// format, or when the picture is larger than kMaxSide on a side.
  static Image LoadFile(const std::string& path);
  static Image LoadMemory(const uint8_t* data, size_t size, const std::string& where);
  /// Writes a PNG; false (and a logged error) when the file cannot be written.
  bool SavePng(const std::string& path) const;
  void FlipVertically();
};

}  // namespace engine
