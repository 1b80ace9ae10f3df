// Seeded, tileable noise for the texture generator: every function repeats exactly over the
// tile when its periods are whole numbers, so the pictures have no seams.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/SeededRandom.h"

namespace texgen {

constexpr float kPi = 3.14159265358979f;

using Rng = generator::SeededRandom;

inline uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}
/// A hash turned into [0, 1).
inline float HashUnit(int x, int y, uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

inline int Wrap(int i, int n) { return ((i % n) + n) % n; }
inline float Fract(float x) { return x - std::floor(x); }
inline float Smooth(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline float SmoothStep(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// Gradient noise in about -0.7..0.7; x and y in lattice cells, repeating every px by py cells.
inline float Gradient(float x, float y, int px, int py, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  auto corner = [&](int cx, int cy, float dx, float dy) {
    const float a = HashUnit(Wrap(cx, px), Wrap(cy, py), seed) * 2 * kPi;
    return std::cos(a) * dx + std::sin(a) * dy;
  };
  const float n00 = corner(ix, iy, fx, fy), n10 = corner(ix + 1, iy, fx - 1, fy);
  const float n01 = corner(ix, iy + 1, fx, fy - 1), n11 = corner(ix + 1, iy + 1, fx - 1, fy - 1);
  const float sx = Smooth(fx), sy = Smooth(fy);
  return Lerp(Lerp(n00, n10, sx), Lerp(n01, n11, sx), sy);
}

/// Fractal sum over the tile: u, v in 0..1, the first octave has px by py cells, each next one
/// twice as many at half the strength. Roughly -1..1.
inline float Fbm(float u, float v, int px, int py, int octaves, uint32_t seed, float gain = 0.5f) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Gradient(u * px, v * py, px, py, seed + 977u * o);
    norm += amp;
    amp *= gain;
    px *= 2;
    py *= 2;
  }
  return sum / norm * 1.6f;
}

/// Nearest and second-nearest jittered points of an n by n cell grid over the tile.
struct Cells {
  float f1 = 1e9f, f2 = 1e9f;  // distances in cells
  int cx = 0, cy = 0;          // the nearest point's cell (wrapped), to key its look
  float dx = 0, dy = 0;        // from the nearest point to the sample, in cells
};

inline Cells Cellular(float u, float v, int n, uint32_t seed, float jitter = 0.9f) {
  const float x = u * n, y = v * n;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  Cells c;
  for (int j = -2; j <= 2; ++j)
    for (int i = -2; i <= 2; ++i) {
      const int gx = Wrap(ix + i, n), gy = Wrap(iy + j, n);
      const float ox = 0.5f + (HashUnit(gx, gy, seed) - 0.5f) * jitter;
      const float oy = 0.5f + (HashUnit(gx, gy, seed ^ 0x5151u) - 0.5f) * jitter;
      const float dx = x - (ix + i + ox), dy = y - (iy + j + oy);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.cx = gx;
        c.cy = gy;
        c.dx = dx;
        c.dy = dy;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

/// Shortest signed difference a - b on a ring of length n.
inline float WrapDelta(float a, float b, float n) {
  float d = std::fmod(a - b, n);
  if (d > n / 2) d -= n;
  if (d < -n / 2) d += n;
  return d;
}

/// Distance from point p to the segment a..b.
inline float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  const float len2 = vx * vx + vy * vy;
  const float t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0f, 1.0f) : 0.0f;
  const float ex = wx - vx * t, ey = wy - vy * t;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace texgen
