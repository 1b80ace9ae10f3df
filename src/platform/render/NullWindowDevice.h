// The window backend of a machine without a windowing system: a surface that has a size but no
// drawing context, and events that come only when pushed by hand.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "platform/render/WindowDevice.h"

namespace engine {

/// Pushed events wait for the next pump, as a real device's would. Without a context the
/// renderer stays off, so a window on this device draws nothing.
class NullWindowDevice final : public WindowDevice {
 public:
  bool Open(const WindowDeviceOptions& options, std::string* error) override;
  void Close() override;
  bool isOpen() const override { return open_; }
  bool hasContext() const override { return false; }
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
  bool open_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
