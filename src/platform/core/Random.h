// The engine's one random generator, seeded from the clock unless a seed is given.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// Seeds from the clock (done once at start-up unless --seed is given).
  static void SeedFromClock();
  static uint64_t CurrentSeed();
  /// Whole number uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Fractional number uniform in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// Uniform in [0, 1].
  static float Value();
  static std::mt19937_64& Generator();
};

}  // namespace engine
