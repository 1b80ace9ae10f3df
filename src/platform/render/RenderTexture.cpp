/*
 * Holds a picture buffer's size and makes the device's render target only when something asks for
 * it. Buffers can therefore be created, named and resized before a device exists. Binding,
 * sampling and reading back go through deviceTarget(), which creates the target on first use.
 * Resize and loss of the device drop the target, and the next use makes a new one with the current
 * size.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <map>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"

namespace engine {
namespace {
AssetCache<RenderTexture>& Named() {
  static AssetCache<RenderTexture> m;
  return m;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {
  // The callback holds `this`, so the destructor has to unregister it before the object goes.
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

RenderTexture::~RenderTexture() {
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

std::shared_ptr<RenderTexture> RenderTexture::Get(const std::string& name, int width, int height, bool resize) {
  bool made = false;
  auto rt = Named().GetOrLoad(name, [&] {
    made = true;
    return std::make_shared<RenderTexture>(width, height);
  });
  // `made` is set only when the loader ran in this call, and a buffer just made already has the
  // wanted size.
  if (resize && !made) rt->Resize(width, height);
  return rt;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
  return Named().Find(name);
}

void RenderTexture::Forget(const std::string& name) { Named().Erase(name); }

void RenderTexture::Resize(int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  // Compared after clamping, so a call each frame with an unchanged size keeps the target and its
  // picture.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (Gpu::Available()) ReleaseGpu();
}

unsigned RenderTexture::deviceTarget() {
  RenderDevice* device = Gpu::Device();
  if (!device) return 0;
  if (!target_) target_ = device->CreateRenderTarget(width_, height_);
  return target_;
}

unsigned RenderTexture::deviceTexture() {
  unsigned target = deviceTarget();
  return target ? Gpu::Device()->RenderTargetTexture(target) : 0;
}

bool RenderTexture::Bind() {
  unsigned target = deviceTarget();
  if (!target) return false;
  RenderDevice& device = *Gpu::Device();
  device.BindRenderTarget(target);
  device.SetViewport(0, 0, width_, height_);
  return true;
}

Image RenderTexture::ReadPixels() {
  Image img;
  unsigned target = deviceTarget();
  if (!target) return img;
  img.width = width_;
  img.height = height_;
  img.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  Gpu::Device()->ReadPixels(target, width_, height_, img.pixels.data());
  img.FlipVertically();
  return img;
}

void RenderTexture::ReleaseGpu() {
  if (target_) {
    if (RenderDevice* device = Gpu::Device()) device->DestroyRenderTarget(target_);
  }
  // Zeroed even without a device, so a stale handle is never used and deviceTarget() creates
  // afresh.
  target_ = 0;
}

}  // namespace engine
