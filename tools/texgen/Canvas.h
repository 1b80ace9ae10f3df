// A square picture of linear colours that wraps at its edges, which the texture recipes paint.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace texgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

class Canvas {
 public:
  explicit Canvas(int size, Rgb fill = {}) : size_(size), px_(static_cast<size_t>(size) * size, fill) {}
  int size() const { return size_; }
  Rgb& At(int x, int y) { return px_[Index(x, y)]; }
  const Rgb& At(int x, int y) const { return px_[Index(x, y)]; }

  /// Calls fn(x, y, u, v) for every pixel and stores what it returns; u, v at pixel centres.
  template <class Fn>
  void Paint(Fn fn) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const float u = (x + 0.5f) / size_, v = (y + 0.5f) / size_;
        px_[Index(x, y)] = fn(x, y, u, v);
      }
  }

  /// RGB bytes, top row first.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    out.reserve(px_.size() * 3);
    for (const Rgb& c : px_)
      for (float v : {c.r, c.g, c.b}) out.push_back(static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
    return out;
  }

 private:
  size_t Index(int x, int y) const {
    x = ((x % size_) + size_) % size_;
    y = ((y % size_) + size_) % size_;
    return static_cast<size_t>(y) * size_ + x;
  }
  int size_;
  std::vector<Rgb> px_;
};

}  // namespace texgen
