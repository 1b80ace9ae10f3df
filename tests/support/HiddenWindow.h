// An engine with a real window that is never shown (SDL_VIDEODRIVER=offscreen gives one without
// a display), for tests that look at rendered pixels or window events.
#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/Window.h"

namespace test {

/// An engine that is not headless, so its renderer starts once a window opens.
inline std::unique_ptr<engine::Engine> MakeWindowedEngine() {
  engine::Engine::Options o;
  o.headless = false;
  return std::make_unique<engine::Engine>(o);
}

/// Opens the engine's window hidden at `width` x `height`; null when no GL window can be had.
inline engine::Window* OpenHiddenWindow(engine::Engine& engine, int width, int height, bool gles = false) {
  engine::Window::Options wo;
  wo.width = width;
  wo.height = height;
  wo.hidden = true;
  wo.gles = gles;
  auto& window = engine.GetModule<engine::Window>();
  return window.Open(wo) ? &window : nullptr;
}

}  // namespace test
