// Draws the interface's triangles through the render device: one small 2D pipeline.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Math.h"

namespace engine {

class Shader;

class FontAtlas;
class UiMesh;

/// Makes its device objects on the first draw with a context and drops them when the renderer's
/// context ends (they are made again with the next one).
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws on top of the bound framebuffer (`screen` pixels), alpha-blended, no depth.
  void Draw(const UiMesh& mesh, const Vec2& screen);
  int lastDrawCalls() const { return drawCalls_; }
  /// Called after each draw call with its triangle count (the renderer's frame statistics).
  void SetDrawCounter(std::function<void(int triangles)> onDraw) { onDraw_ = std::move(onDraw); }

 private:
  void Create();
  void ReleaseGpu();
  unsigned FontTexture(const FontAtlas* atlas);

  std::unique_ptr<Shader> shader_;  // the engine's shader class compiles it for GL or GLES
  unsigned array_ = 0;  // on the render device
  unsigned white_ = 0;
  int screenLoc_ = -1;
  int modeLoc_ = -1;
  int texLoc_ = -1;
  int drawCalls_ = 0;
  int gpuId_ = 0;
  std::function<void(int)> onDraw_;
  struct AtlasTexture {
    unsigned name = 0;
    uint64_t revision = 0;
  };
  std::map<const FontAtlas*, AtlasTexture> atlases_;
};

}  // namespace engine
