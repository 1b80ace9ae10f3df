/*
 * Keeps a window's size, open flag and event queue in plain memory. The Push calls append to one
 * queue, and Pump hands its events to the sink in the order they were pushed. Pushing works while
 * closed too, but nothing is delivered until Open, and Close drops what is still queued.
 */
#include "platform/render/NullWindowDevice.h"

#include <algorithm>

#include "platform/render/NullRenderDevice.h"

namespace engine {

std::unique_ptr<WindowDevice> WindowDevice::OpenNone() { return std::make_unique<NullWindowDevice>(); }

std::unique_ptr<RenderDevice> NullWindowDevice::CreateRenderDevice() {
  if (!hasContext()) return nullptr;
  return std::make_unique<NullRenderDevice>();
}

bool NullWindowDevice::Open(const WindowDeviceOptions& options, std::string*) {
  open_ = true;
  // An open surface is at least 1 by 1: asked for 0 x 600, it becomes 1 x 600.
  width_ = std::max(1, options.width);
  height_ = std::max(1, options.height);
  return true;
}

void NullWindowDevice::Close() {
  open_ = false;
  width_ = height_ = 0;
  queue_.clear();
}

void NullWindowDevice::DrawableSize(int* width, int* height) const {
  *width = width_;
  *height = height_;
}

void NullWindowDevice::SetSize(int width, int height, int* newWidth, int* newHeight) {
  // A closed window ignores the request; the caller reads back the size in force, not the one
  // asked for.
  if (open_) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
  }
  DrawableSize(newWidth, newHeight);
}

bool NullWindowDevice::IsKeyName(const std::string& name) const {
  // Printable ASCII only: a UTF-8 byte beyond it fails whether char is signed (negative) or
  // unsigned (128 and up).
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c < 127; });
}

void NullWindowDevice::PushKey(const std::string& name, bool down, bool alt) { queue_.push_back(Key{name, down, alt}); }
void NullWindowDevice::PushPointer(const DevicePointer& pointer) { queue_.push_back(pointer); }
void NullWindowDevice::PushPaused(bool paused) { queue_.push_back(Paused{paused}); }
void NullWindowDevice::PushCloseRequest() { queue_.push_back(CloseAsked{}); }
void NullWindowDevice::PushResize(int width, int height) { queue_.push_back(Resize{width, height}); }

void NullWindowDevice::Pump(WindowEventSink& sink) {
  if (!open_) return;
  // Events pushed while these are told wait for the next pump.
  std::deque<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    if (auto* k = std::get_if<Key>(&e)) sink.OnKey(k->name, k->down, false, k->alt);
    else if (auto* p = std::get_if<DevicePointer>(&e)) sink.OnPointer(*p);
    else if (auto* s = std::get_if<Paused>(&e)) sink.OnPaused(s->paused);
    else if (std::holds_alternative<CloseAsked>(e)) sink.OnCloseRequested();
    else if (auto* r = std::get_if<Resize>(&e)) {
      // Set before the sink is told, so OnResized can already read the new size.
      width_ = std::max(1, r->width);
      height_ = std::max(1, r->height);
      sink.OnResized();
    }
  }
}

}  // namespace engine
