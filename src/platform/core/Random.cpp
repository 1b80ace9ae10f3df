/*
 * Wraps a single shared 64-bit Mersenne Twister, from which both Range forms and Value draw. Each
 * draw moves the same sequence on, so results repeat only when the seed and the order of draws are
 * the same.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
struct State {
  std::mt19937_64 gen{1};
  uint64_t seed = 1;
  State() {
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    gen.seed(seed);
  }
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // Stored beside the generator, which cannot give its seed back, so CurrentSeed can report it.
  S().seed = seed;
  S().gen.seed(seed);
}

void Random::SeedFromClock() {
  Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

uint64_t Random::CurrentSeed() { return S().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1. The test above ensures maxExclusive is
  // greater than some int, so the subtraction cannot overflow.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(S().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 bits of randomness over a closed interval: both ends can come out.
  uint64_t bits = S().gen() >> 40;
  // A float holds 24-bit integers exactly. The divisor is 16777215, the largest value of bits, so
  // t runs from exactly 0 to exactly 1.
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Random::Generator() { return S().gen; }

}  // namespace engine
