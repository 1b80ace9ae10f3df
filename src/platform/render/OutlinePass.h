// Draws the rims of outlined objects over a camera's picture: the shapes into a mask, then the
// mask's edges blended over the picture.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
struct ViewUniforms;

class OutlinePass {
 public:
  /// The edge search looks this many pixels out at most; a wider rim is drawn this wide.
  static constexpr float kMaxWidth = 16.0f;

  /// Outlines seen by `camera` into `target`, whose viewport is x, y, width, height in pixels.
  void Draw(Renderer& renderer, const Camera& camera, RenderTexture& target, const glm::ivec4& viewport,
            const ViewUniforms& uniforms);

 private:
  // One mask serves every camera. It only grows: sized to each target in turn, it was made
  // again for every camera of another size, every frame.
  std::shared_ptr<RenderTexture> mask_;
};

}  // namespace engine
