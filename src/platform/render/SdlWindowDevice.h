// The desktop window backend: an SDL2 window with an OpenGL 3.3 core (or GLES 3.0) context and
// SDL's event queue, turned into the window's keys, fingers and state changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/SdlPointerDecoder.h"
#include "platform/render/WindowDevice.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Works with SDL_VIDEODRIVER=offscreen (EGL, no X server) and under an X server.
class SdlWindowDevice final : public WindowDevice {
 public:
  SdlWindowDevice() = default;
  ~SdlWindowDevice() override;
  SdlWindowDevice(const SdlWindowDevice&) = delete;
  SdlWindowDevice& operator=(const SdlWindowDevice&) = delete;

  bool Open(const WindowDeviceOptions& options, std::string* error) override;
  void Close() override;
  bool isOpen() const override { return window_ != nullptr; }
  bool hasContext() const override { return context_ != nullptr; }
  std::unique_ptr<RenderDevice> CreateRenderDevice() override;
  void DrawableSize(int* width, int* height) const override;
  void SetSize(int width, int height, int* newWidth, int* newHeight) override;
  bool SetFullscreen(bool fullscreen, std::string* error) override;
  void MakeCurrent() override;
  void SwapBuffers() override;
  void Pump(WindowEventSink& sink) override;
  bool IsKeyName(const std::string& name) const override;
  std::string description() const override;

  /// SDL's own window, for tests that push events at it or read its flags.
  SDL_Window* sdlWindow() const { return window_; }
  /// Listeners to every raw SDL event the pump reads, after the window has handled it.
  using EventHandler = std::function<void(const SDL_Event&)>;
  int AddEventHandler(EventHandler handler);
  void RemoveEventHandler(int id);

 private:
  void Translate(const SDL_Event& e, WindowEventSink& sink);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool videoInit_ = false;
  struct Handler {
    int id;
    EventHandler fn;
  };
  std::vector<Handler> handlers_;
  int nextHandlerId_ = 1;
  SdlPointerDecoder pointers_;
};

}  // namespace engine
