// The application window: a drawing surface with its context and events on the platform's
// window device, full screen, the frame-rate cap and the pause that follows a loss of focus.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/WindowDevice.h"

namespace engine {

/// Joins the main loop as a module: OnFrameBegin pumps the device's events. Open() it before
/// the renderer is created (the renderer opens a default window otherwise). The device is the
/// desktop one unless another is handed over with UseDevice before Open.
class Window : public EngineModule, private WindowEventSink {
 public:
  using Options = WindowDeviceOptions;

  Window() = default;
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Closes the window there is and puts it on `device` from the next Open.
  void UseDevice(std::unique_ptr<WindowDevice> device);
  /// The device the window is on (the desktop one, made when first asked for).
  WindowDevice& device();

  /// Creates the window and its context; false (and the error logged, and kept in
  /// lastError()) when the system has none.
  bool Open(const Options& options);
  void Close();
  bool isOpen() const { return device_ && device_->isOpen(); }
  /// True when the renderer can draw into it (a device without a context cannot).
  bool hasContext() const { return renderDevice_ != nullptr; }
  /// The rendering backend on the window's context, while it is open; null without one.
  RenderDevice* renderDevice() const { return renderDevice_.get(); }
  bool isGles() const { return gles_; }
  const std::string& lastError() const { return lastError_; }

  /// Size of the drawing surface in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  void SetSize(int width, int height);
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

  /// True while the window has lost focus or the app is in the background (the phone
  /// lifecycle): the main loop stops advancing the game until it comes back.
  bool paused() const { return paused_; }
  /// The window's close button or the system asked the game to quit.
  bool closeRequested() const { return closeRequested_; }

  /// Reads every pending event: window events are handled here, keys go to Input (whose
  /// pressed/released sets the engine clears at each frame start), and fingers and the mouse
  /// go to the registered pointer handlers (the interface routes them to widgets).
  void PollEvents();
  using PointerHandler = std::function<void(const DevicePointer&)>;
  int AddPointerHandler(PointerHandler handler);
  void RemovePointerHandler(int id);
  /// Whether `name` names a key the device reports (scripts press keys by these names).
  bool IsKeyName(const std::string& name) { return device().IsKeyName(name); }

  /// Sleeps so frames come no faster than Time::targetFrameRate() (0: no cap) and returns the
  /// real seconds since the previous call, which the main loop passes to Engine::Step.
  float PaceFrame();

  void MakeCurrent();
  void SwapBuffers();

  void OnFrameBegin(float dt) override;
  int Priority() const override { return -1000; }

 private:
  void OnCloseRequested() override;
  void OnPaused(bool paused) override { paused_ = paused; }
  void OnResized() override { RefreshSize(); }
  void OnKey(const std::string& name, bool down, bool repeat, bool alt) override;
  void OnPointer(const DevicePointer& pointer) override;
  void RefreshSize();

  std::unique_ptr<WindowDevice> device_;
  std::unique_ptr<RenderDevice> renderDevice_;
  std::string lastError_;
  bool gles_ = false;
  bool fullscreen_ = false;
  bool paused_ = false;
  bool closeRequested_ = false;
  int width_ = 0, height_ = 0;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
  struct PointerEntry {
    int id;
    PointerHandler fn;
  };
  std::vector<PointerEntry> pointerHandlers_;
  int nextHandlerId_ = 1;
};

}  // namespace engine
