// The seam between the window and the platform's windowing system: one interface for the
// surface, its drawing context and its event pump, with an SDL backend (a desktop window, or
// SDL's offscreen driver) and a null backend that has a size and takes events by hand.
#pragma once

#include <memory>
#include <string>

#include "platform/input/DevicePointer.h"
#include "platform/render/RenderDevice.h"

namespace engine {

/// How a device is opened; the window passes its options on as they are.
struct WindowDeviceOptions {
  std::string title = "Vigilia";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool hidden = false;
  bool gles = false;
  bool vsync = false;
};

/// What one pump of the device found, told to the window in the order it happened.
class WindowEventSink {
 public:
  virtual ~WindowEventSink() = default;
  /// The user or the system asked the app to quit (a close button, the phone).
  virtual void OnCloseRequested() = 0;
  /// Focus lost, minimised or sent to the background (true); back again (false).
  virtual void OnPaused(bool paused) = 0;
  /// The drawing surface changed size.
  virtual void OnResized() = 0;
  /// A key by its lower-case name; `repeat` for the system's auto-repeat of a held key, `alt`
  /// while an Alt key is held.
  virtual void OnKey(const std::string& name, bool down, bool repeat, bool alt) = 0;
  /// A finger or the left mouse button, decoded from the device's own events.
  virtual void OnPointer(const DevicePointer& pointer) = 0;
};

/// One surface at a time. Calls before Open or after Close do nothing.
class WindowDevice {
 public:
  /// The desktop backend (SDL2); it starts SDL's video only when opened.
  static std::unique_ptr<WindowDevice> OpenDefault();
  /// A surface without a drawing context or a system behind it.
  static std::unique_ptr<WindowDevice> OpenNone();

  virtual ~WindowDevice() = default;

  /// Makes the surface and its context; false with the reason in `error` when it cannot.
  virtual bool Open(const WindowDeviceOptions& options, std::string* error) = 0;
  virtual void Close() = 0;
  virtual bool isOpen() const = 0;
  /// True when the surface has a drawing context that the renderer can draw with.
  virtual bool hasContext() const = 0;
  /// The rendering backend on the context just opened (called once per Open, with the context
  /// current); null without a context.
  virtual std::unique_ptr<RenderDevice> CreateRenderDevice() = 0;
  /// The drawing surface's size in pixels.
  virtual void DrawableSize(int* width, int* height) const = 0;
  /// Asks for a new size (out of full screen) and gives the size the surface has after it.
  virtual void SetSize(int width, int height, int* newWidth, int* newHeight) = 0;
  /// False with the reason in `error` when the system refuses.
  virtual bool SetFullscreen(bool fullscreen, std::string* error) = 0;
  virtual void MakeCurrent() = 0;
  virtual void SwapBuffers() = 0;
  /// Reads every pending event and tells `sink` what they mean.
  virtual void Pump(WindowEventSink& sink) = 0;
  /// Whether `name` names a key this device can report (names as OnKey gives them).
  virtual bool IsKeyName(const std::string& name) const = 0;
  /// What it runs on, for the log ("offscreen"; the window adds the render device's words).
  virtual std::string description() const = 0;
};

}  // namespace engine
