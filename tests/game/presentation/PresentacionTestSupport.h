// Shared pieces of the presentation tests: how strongly one frequency sounds in a recorded mix.
#pragma once

#include <cmath>
#include <vector>

namespace test {

/// Amplitude of the `hz` component of the left channel of interleaved stereo samples (a sine of
/// amplitude A reads about A).
inline double Amplitud(const std::vector<float>& s, double hz, int rate = 44100) {
  const size_t frames = s.size() / 2;
  if (!frames) return 0;
  double re = 0, im = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double w = 2 * M_PI * hz * static_cast<double>(i) / rate;
    re += s[2 * i] * std::cos(w);
    im += s[2 * i] * std::sin(w);
  }
  return 2 * std::sqrt(re * re + im * im) / static_cast<double>(frames);
}

}  // namespace test
