// A picture of linear colours with the few strokes the comic's panels are drawn with: filled
// shapes, thick lines, gradients, an ink outline around a shape and halftone shading.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace comicgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};
inline Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

struct Punto {
  float x, y;
};

class Lienzo {
 public:
  Lienzo(int w, int h, Rgb fill = {}) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}
  int w() const { return w_; }
  int h() const { return h_; }
  Rgb& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }

  /// Calls fn(x, y, colour) -> colour for every pixel (x, y in pixels, y down).
  template <class Fn>
  void Each(Fn fn) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) At(x, y) = fn(static_cast<float>(x), static_cast<float>(y), At(x, y));
  }

  /// Paints where `inside(x, y)` is true, with 4 x 4 samples per pixel along the edge.
  template <class Inside>
  void Fill(Inside inside, Rgb c, float alpha, int x0, int y0, int x1, int y1) {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(w_ - 1, x1), y1 = std::min(h_ - 1, y1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        int n = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) n += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
        if (n) At(x, y) = Mix(At(x, y), c, alpha * n / 16.0f);
      }
  }

  void Polygon(const std::vector<Punto>& p, Rgb c, float alpha = 1) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Punto& q : p) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    Fill([&](float x, float y) { return Contains(p, x, y); }, c, alpha, static_cast<int>(x0) - 1, static_cast<int>(y0) - 1,
         static_cast<int>(x1) + 1, static_cast<int>(y1) + 1);
  }
  void Rect(float x0, float y0, float x1, float y1, Rgb c, float alpha = 1) {
    Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, alpha);
  }
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1) {
    Fill([&](float x, float y) { return ((x - cx) * (x - cx)) / (rx * rx) + ((y - cy) * (y - cy)) / (ry * ry) <= 1; }, c, alpha,
         static_cast<int>(cx - rx) - 1, static_cast<int>(cy - ry) - 1, static_cast<int>(cx + rx) + 1,
         static_cast<int>(cy + ry) + 1);
  }
  void Line(Punto a, Punto b, float width, Rgb c, float alpha = 1) {
    const float r = width / 2;
    Fill([&](float x, float y) { return Distance(a, b, x, y) <= r; }, c, alpha, static_cast<int>(std::min(a.x, b.x) - r) - 1,
         static_cast<int>(std::min(a.y, b.y) - r) - 1, static_cast<int>(std::max(a.x, b.x) + r) + 1,
         static_cast<int>(std::max(a.y, b.y) + r) + 1);
  }
  void Polyline(const std::vector<Punto>& p, float width, Rgb c, float alpha = 1) {
    for (size_t i = 1; i < p.size(); ++i) Line(p[i - 1], p[i], width, c, alpha);
  }
  /// The shape in ink, then in its colour a little smaller: the comic's outlined look.
  void Inked(const std::vector<Punto>& p, Rgb c, float ink = 4) {
    Polyline(p, ink * 2, {0.01f, 0.01f, 0.015f});
    Polyline({p.back(), p.front()}, ink * 2, {0.01f, 0.01f, 0.015f});
    Polygon(p, c);
  }

  /// RGB bytes, top row first.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    out.reserve(px_.size() * 3);
    for (const Rgb& c : px_)
      for (float v : {c.r, c.g, c.b}) out.push_back(static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
    return out;
  }

  static bool Contains(const std::vector<Punto>& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
    return in;
  }
  static float Distance(Punto a, Punto b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
    const float t = l > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l, 0.0f, 1.0f) : 0;
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

}  // namespace comicgen
