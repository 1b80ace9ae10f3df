// The uniforms every draw of one camera's view shares: matrices, eye, ambient light, fog, the
// picked lights and the time.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class LightPicker;
class Shader;
struct SceneRenderSettings;

struct ViewUniforms {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 eye{0.0f};
  const SceneRenderSettings* settings = nullptr;
  const LightPicker* lights = nullptr;
  /// A number of its own for each camera's view in each frame.
  uint64_t id = 0;

  /// Sets them on `shader` unless they were already set for this view.
  void Apply(Shader& shader) const;
};

}  // namespace engine
