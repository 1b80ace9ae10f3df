// The application window: an SDL2 window with an OpenGL 3.3 core (or GLES 3.0) context, its
// events, full screen, the frame-rate cap and the pause that follows a loss of focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/input/SdlPointerDecoder.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Joins the main loop as a module: OnFrameBegin pumps the SDL events. Open() it before the
/// renderer is created (the renderer opens a default window otherwise). Works with
/// SDL_VIDEODRIVER=offscreen (EGL, no X server) and under an X server.
class Window : public EngineModule {
 public:
  struct Options {
    std::string title = "Vigilia";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    /// Not shown on screen (tests and benchmarks); the pictures are the same.
    bool hidden = false;
    /// Asks for an OpenGL ES 3.0 context instead of desktop 3.3 core (what the phones get).
    bool gles = false;
    bool vsync = false;
  };

  Window() = default;
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Creates the window and its context; false (and the error logged) when the system has none.
  bool Open(const Options& options);
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  bool isGles() const { return gles_; }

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
  /// pressed/released sets the engine clears at each frame start), and every
  /// event is handed to the registered handlers (touch routing reads fingers and the mouse).
  void PollEvents();
  using EventHandler = std::function<void(const SDL_Event&)>;
  int AddEventHandler(EventHandler handler);
  void RemoveEventHandler(int id);
  /// Fingers and the left mouse button, decoded from the device's events (the interface
  /// routes them to widgets).
  using PointerHandler = std::function<void(const DevicePointer&)>;
  int AddPointerHandler(PointerHandler handler);
  void RemovePointerHandler(int id);

  /// Sleeps so frames come no faster than Time::targetFrameRate() (0: no cap) and returns the
  /// real seconds since the previous call, which the main loop passes to Engine::Step.
  float PaceFrame();

  void MakeCurrent();
  void SwapBuffers();
  SDL_Window* sdlWindow() const { return window_; }

  void OnFrameBegin(float dt) override;
  int Priority() const override { return -1000; }

 private:
  void HandleEvent(const SDL_Event& e);
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdlVideoInit_ = false;
  bool gles_ = false;
  bool fullscreen_ = false;
  bool paused_ = false;
  bool closeRequested_ = false;
  int width_ = 0, height_ = 0;
  uint64_t lastFrameCounter_ = 0;
  struct Handler {
    int id;
    EventHandler fn;
  };
  std::vector<Handler> handlers_;
  struct PointerEntry {
    int id;
    PointerHandler fn;
  };
  std::vector<PointerEntry> pointerHandlers_;
  SdlPointerDecoder pointerDecoder_;
  int nextHandlerId_ = 1;
};

}  // namespace engine
