// The "render" block of a scene's settings (ambient light and fog), read when the scene
// becomes active or its settings are changed from code, not every frame.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

class Scene;

struct SceneRenderSettings {
  Vec3 ambient{0.2f, 0.2f, 0.22f};
  int fogMode = 0;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
  Vec3 fogColor{0.5f, 0.5f, 0.5f};
  float fogStart = 0, fogEnd = 50, fogDensity = 0.05f;

  /// The scene's block over the defaults; a bad member is logged once (scene and member named)
  /// and keeps its default. No scene gives the defaults.
  static SceneRenderSettings Read(const Scene* scene);
};

}  // namespace engine
