// The game scene loaded for a benchmark and run for a number of frames, quiet but for errors.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

/// False, with the reason handed to the benchmark, when the scene does not load.
inline bool LoadGameScene(engine::Engine& engine, benchmark::State& state, int frames) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  std::string error;
  if (!engine.scenes().LoadScene("EscenaJuego", &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  engine.StepFrames(frames);
  return true;
}
