/*
 * Answers the timing queries from one Clock, built on first use and handed out by reference, so
 * whatever is written through clock() shows at once in the getters.
 */
#include "platform/core/Time.h"

namespace engine {

Time::Clock& Time::clock() {
  static Clock c;
  return c;
}

float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::time() { return clock().time; }
double Time::realtimeSinceStartup() { return clock().realTime; }
float Time::timeScale() { return clock().timeScale; }
// A negative scale is stored as 0: -0.5 gives 0.
void Time::SetTimeScale(float scale) { clock().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
uint64_t Time::frameCount() { return clock().frameCount; }
int Time::targetFrameRate() { return clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { clock().targetFrameRate = fps; }

}  // namespace engine
