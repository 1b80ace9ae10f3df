// The window backend of a machine without a windowing system: a surface that has a size but no
// drawing context, and events that come only when pushed by hand.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "platform/render/WindowDevice.h"

namespace engine {

/// Pushed events wait for the next pump, as a real device's would. Made plain it has no
/// context and the renderer stays off; made `withRenderer`, its context is a NullRenderDevice,
/// so the renderer runs its frames without a graphics API (tests of the renderer's logic).
class NullWindowDevice final : public WindowDevice {
 public:
  explicit NullWindowDevice(bool withRenderer = false) : withRenderer_(withRenderer) {}

  bool Open(const WindowDeviceOptions& options, std::string* error) override;
  void Close() override;
  bool isOpen() const override { return open_; }
  bool hasContext() const override { return open_ && withRenderer_; }
  std::unique_ptr<RenderDevice> CreateRenderDevice() override;
  void DrawableSize(int* width, int* height) const override;
  void SetSize(int width, int height, int* newWidth, int* newHeight) override;
  bool SetFullscreen(bool, std::string*) override { return open_; }
  void MakeCurrent() override {}
  void SwapBuffers() override {}
  void Pump(WindowEventSink& sink) override;
  bool IsKeyName(const std::string& name) const override;
  std::string description() const override { return "no windowing system"; }

  void PushKey(const std::string& name, bool down, bool alt = false);
  void PushPointer(const DevicePointer& pointer);
  void PushPaused(bool paused);
  void PushCloseRequest();
  /// The system resized the surface (a phone turned round).
  void PushResize(int width, int height);

 private:
  struct Key {
    std::string name;
    bool down, alt;
  };
  struct Paused {
    bool paused;
  };
  struct CloseAsked {};
  struct Resize {
    int width, height;
  };
  using Event = std::variant<Key, DevicePointer, Paused, CloseAsked, Resize>;
  std::deque<Event> queue_;
  bool withRenderer_;
  bool open_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
