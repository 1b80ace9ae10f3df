#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/render/Gpu.h"

namespace engine {
namespace {
AssetCache<RenderTexture>& Named() {
  static AssetCache<RenderTexture> m;
  return m;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {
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
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (Gpu::Available()) ReleaseGpu();
}

void RenderTexture::Create() {
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("RenderTexture: " + std::to_string(width_) + "x" + std::to_string(height_) +
               " buffer incomplete (status " + std::to_string(status) + ")");
  // A fresh buffer reads as opaque black, not as whatever the driver left there.
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

unsigned RenderTexture::glFramebuffer() {
  if (!Gpu::Available()) return 0;
  if (!fbo_) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Create();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
  return fbo_;
}

unsigned RenderTexture::glTexture() {
  if (!glFramebuffer()) return 0;
  return color_;
}

bool RenderTexture::Bind() {
  unsigned fbo = glFramebuffer();
  if (!fbo) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, width_, height_);
  return true;
}

Image RenderTexture::ReadPixels() {
  Image img;
  unsigned fbo = glFramebuffer();
  if (!fbo) return img;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  img.width = width_;
  img.height = height_;
  img.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  img.FlipVertically();
  return img;
}

void RenderTexture::ReleaseGpu() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

}  // namespace engine
