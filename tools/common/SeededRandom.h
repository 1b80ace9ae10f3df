// The generators' seeded random numbers (xorshift64*), so every build writes the same files.
#pragma once

#include <cstdint>

namespace generator {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  /// Uniform in [0, 1).
  float Unit() { return static_cast<float>((Next() >> 40) * (1.0 / 16777216.0)); }
  /// Uniform in [-1, 1).
  float Signed() { return Unit() * 2.0f - 1.0f; }
  float Range(float a, float b) { return a + (b - a) * Unit(); }
  /// A whole number in [0, n).
  int Int(int n) { return static_cast<int>(Unit() * n); }

 private:
  uint64_t s_;
};

}  // namespace generator
