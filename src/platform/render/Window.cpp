/*
 * Drives one window device on behalf of the main loop: each frame begins by pumping the device,
 * which calls back into the private event methods here, and those update the window's state or
 * pass input on. Opening creates the render device on the fresh context, and closing releases it
 * before the context goes. Frame pacing uses one timestamp for both its wait and its measured
 * step, and opening resets that timestamp.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Gpu.h"

namespace engine {

Window::~Window() { Close(); }

void Window::UseDevice(std::unique_ptr<WindowDevice> device) {
  // Closing has to come first, while the old device still exists to make its context current for
  // the release.
  Close();
  device_ = std::move(device);
}

WindowDevice& Window::device() {
  if (!device_) device_ = WindowDevice::OpenDefault();
  return *device_;
}

bool Window::Open(const Options& options) {
  if (isOpen()) return true;
  std::string why;
  if (!device().Open(options, &why)) {
    lastError_ = why;
    Log::Error("Window: " + why);
    return false;
  }
  lastError_.clear();
  gles_ = options.gles;
  if (device_->hasContext()) {
    device_->MakeCurrent();
    renderDevice_ = device_->CreateRenderDevice();
  }
  fullscreen_ = options.fullscreen;
  paused_ = false;
  closeRequested_ = false;
  RefreshSize();
  // Restarts the clock so the time spent opening does not count towards the first frame.
  lastFrame_ = std::chrono::steady_clock::now();
  Log::Info("Window: " + std::to_string(width_) + "x" + std::to_string(height_) + " on " + device_->description() +
            (renderDevice_ ? ", " + renderDevice_->description() : std::string()));
  return true;
}

void Window::Close() {
  if (!device_) return;
  if (renderDevice_) {
    // Everything uploaded to this context goes with it; later contexts upload again.
    device_->MakeCurrent();
    Gpu::ReleaseAll();
    // Another render device may have been installed since; only a pointer to the one about to be
    // destroyed is cleared.
    if (Gpu::Device() == renderDevice_.get()) Gpu::SetDevice(nullptr);
    renderDevice_.reset();
  }
  device_->Close();
  width_ = height_ = 0;
}

void Window::RefreshSize() {
  if (isOpen()) device_->DrawableSize(&width_, &height_);
}

void Window::SetSize(int width, int height) {
  if (!isOpen()) return;
  // A new size is asked for out of full screen. The device then reports the size the surface
  // really has, which need not be the one requested.
  if (fullscreen_) SetFullscreen(false);
  device_->SetSize(width, height, &width_, &height_);
}

void Window::SetFullscreen(bool fullscreen) {
  if (!isOpen() || fullscreen == fullscreen_) return;
  std::string why;
  if (!device_->SetFullscreen(fullscreen, &why)) {
    Log::Error("Window: " + why);
    return;
  }
  fullscreen_ = fullscreen;
  RefreshSize();
}

int Window::AddPointerHandler(PointerHandler handler) {
  // Ids count up and are not reused, so removing an old id cannot hit a later handler.
  pointerHandlers_.push_back({nextHandlerId_, std::move(handler)});
  return nextHandlerId_++;
}

void Window::RemovePointerHandler(int id) {
  std::erase_if(pointerHandlers_, [id](const PointerEntry& h) { return h.id == id; });
}

void Window::OnCloseRequested() {
  closeRequested_ = true;
  if (Engine* engine = Engine::Current()) engine->RequestQuit(0);
}

void Window::OnKey(const std::string& name, bool down, bool repeat, bool alt) {
  if (!down) {
    Input::SetKey(name, false);
    return;
  }
  // A held key counts as one press, so auto-repeat neither sets it again nor flips full screen
  // back and forth.
  if (repeat) return;
  // Alt+Enter and F11 switch full screen, as desktop players expect.
  if (name == "f11" || (name == "return" && alt)) ToggleFullscreen();
  Input::SetKey(name, true);
}

void Window::OnPointer(const DevicePointer& pointer) {
  // Copy: a handler may add or remove handlers.
  auto handlers = pointerHandlers_;
  for (auto& h : handlers) h.fn(pointer);
}

void Window::PollEvents() {
  // Pressed and released keys are cleared by Input's own frame-start hook, before this runs.
  if (device_) device_->Pump(*this);
}

void Window::OnFrameBegin(float) { PollEvents(); }

float Window::PaceFrame() {
  using Clock = std::chrono::steady_clock;
  const int fps = Time::targetFrameRate();
  if (fps > 0) {
    const auto frame = std::chrono::duration<double>(1.0 / fps);
    for (;;) {
      const auto left = frame - (Clock::now() - lastFrame_);
      // At 50 frames per second a frame is 20 ms: with 15 ms left the thread sleeps about 14, then
      // loops without sleeping until nothing is left.
      if (left <= Clock::duration::zero()) break;
      // Sleep most of the wait, spin the last millisecond for an even pace.
      if (left > std::chrono::milliseconds(2)) std::this_thread::sleep_for(left - std::chrono::milliseconds(1));
    }
  }
  const auto now = Clock::now();
  const float dt = std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;
  // A long stall (a breakpoint, a dragged window) must not become one giant step.
  return std::min(dt, 0.25f);
}

void Window::MakeCurrent() {
  if (device_) device_->MakeCurrent();
}

void Window::SwapBuffers() {
  if (device_) device_->SwapBuffers();
}

}  // namespace engine
