// Steps an engine frame by frame until something holds or a limit passes.
#pragma once

#include "platform/core/Engine.h"

namespace test {

/// Steps frames of `dt` until `done()` holds, at most `maxFrames` of them; true when it held.
template <class F>
bool RunFramesUntil(engine::Engine& engine, int maxFrames, F done, float dt = 1.0f / 60.0f) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    engine.Step(dt);
    if (done()) return true;
  }
  return false;
}

/// The same with the limit in game seconds.
template <class F>
bool RunUntil(engine::Engine& engine, float seconds, F done, float dt = 1.0f / 60.0f) {
  return RunFramesUntil(engine, static_cast<int>(seconds / dt + 0.5f), done, dt);
}

}  // namespace test
