#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
  pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) Set(x, y, fill);
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Image Image::LoadMemory(const uint8_t* data, size_t size, const std::string& where) {
  Image img;
  int w = 0, h = 0, n = 0;
  if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Log::Error("Image: " + where + ": the file is too large to be a picture");
    return img;
  }
  // Only the formats pictures are made in. The decoder's readers of the others (PNM, PSD, HDR,
  // GIF, PIC) are where damaged files hurt: a PNM header wider than its data writes out of
  // bounds, and one of width 0 comes back as a picture with no pixels.
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const bool png = size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0;
  const bool jpeg = size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
  if (!png && !jpeg) {
    Log::Error("Image: " + where + ": not a PNG or JPEG picture");
    return img;
  }
  // The header says how large the picture is before anything is decoded: a huge one would take
  // gigabytes (16384 on a side is 1 GB of pixels) for a texture no phone can hold.
  if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n) && (w > kMaxSide || h > kMaxSide)) {
    Log::Error("Image: " + where + ": " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
               std::to_string(kMaxSide) + " on a side");
    return img;
  }
  stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
  if (!px) {
    Log::Error("Image: " + where + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable"));
    return img;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    stbi_image_free(px);
    Log::Error("Image: " + where + ": " + std::to_string(w) + "x" + std::to_string(h) + " is no picture size");
    return img;
  }
  img.width = w;
  img.height = h;
  img.pixels.assign(px, px + static_cast<size_t>(w) * h * 4);
  stbi_image_free(px);
  return img;
}

Image Image::LoadFile(const std::string& path) {
  auto bytes = DataDirectory::ReadFile(path);
  if (!bytes) {
    Log::Error("Image: " + path + ": cannot be read");
    return Image{};
  }
  return LoadMemory(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), path);
}

bool Image::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Error("Image: nothing to write to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    Log::Error("Image: could not write " + path);
    return false;
  }
  return true;
}

void Image::FlipVertically() {
  if (empty()) return;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &pixels[y * row];
    uint8_t* b = &pixels[(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

}  // namespace engine
