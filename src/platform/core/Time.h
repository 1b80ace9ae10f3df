// The game clock, frame time, time scale and the fixed physics step, as the components see them.
#pragma once

#include <cstdint>

namespace engine {

/// Read by components; written only by the engine's main loop.
class Time {
 public:
  /// Seconds of the current frame, scaled (inside FixedUpdate: the fixed step).
  static float deltaTime();
  static float unscaledDeltaTime();
  /// Game clock: scaled seconds since start.
  static double time();
  /// Real seconds since start.
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static uint64_t frameCount();
  /// Frame-rate target of a windowed run (0: uncapped). Headless runs ignore it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Engine side.
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, realTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
  };
  static Clock& clock();
};

}  // namespace engine
