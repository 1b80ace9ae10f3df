// Chooses the lights a camera lights with when there are more than the shaders take.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Light;

class LightPicker {
 public:
  static constexpr int kMaxLights = 8;

  /// The lights that are on this frame, in scene order.
  void Collect();
  /// Directional lights first, then those whose reach comes nearest `eye`; ties keep scene
  /// order, so the choice does not flicker. Fills the arrays the shaders take.
  void Pick(const Vec3& eye);

  int count = 0;
  Vec4 position[kMaxLights];   // xyz, w: the light's type
  Vec4 direction[kMaxLights];  // xyz, w: cosine of half the spot angle
  Vec4 color[kMaxLights];      // rgb times intensity, w: range

 private:
  std::vector<Light*> candidates_;
  std::vector<std::pair<float, Light*>> ranked_;
};

}  // namespace engine
