// A picture buffer: a camera draws into it and a material or an interface image shows it.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/TextureSource.h"

namespace engine {

/// Colour (RGBA8 texture) plus depth and stencil. Reachable by name, so a camera's
/// "targetTexture" and a material's "texture" in a scene file meet at the same buffer.
/// For an interface image: `deviceTexture()` is the colour to sample; v = 0 is the bottom.
class RenderTexture : public TextureSource {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  /// The named buffer, made with this size when it does not exist yet (an existing one keeps
  /// its size unless `resize`).
  static std::shared_ptr<RenderTexture> Get(const std::string& name, int width = 256, int height = 256,
                                            bool resize = false);
  /// The named buffer or null.
  static std::shared_ptr<RenderTexture> Find(const std::string& name);
  static void Forget(const std::string& name);

  unsigned deviceTexture() override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  void Resize(int width, int height);

  /// Binds it for drawing (creating it on the device) with the viewport over all of it; false
  /// without a device.
  bool Bind();
  /// The render device's picture buffer, made on first use; 0 without a device.
  unsigned deviceTarget();
  /// Reads the colour back (top row first), for tests and tools.
  Image ReadPixels();

 private:
  void ReleaseGpu();

  int width_, height_;
  unsigned target_ = 0;
  int gpuId_ = 0;
};

}  // namespace engine
