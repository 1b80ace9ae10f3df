// Runs a camera's picture effects in order: each reads the picture the one before it left, the
// last writes into the camera's own target.
#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

class Camera;
class Renderer;
class RenderTexture;

class EffectChain {
 public:
  /// True when the camera has an effect that is on, and so draws into a buffer of its own.
  static bool HasEffects(const Camera& camera);
  /// The buffer the camera draws into before its effects, `width` x `height`.
  RenderTexture& DrawBuffer(const Camera& camera, int width, int height);
  /// From the camera's draw buffer through every effect into `target` at x, y, width, height.
  void Run(Renderer& renderer, const Camera& camera, RenderTexture& target, int x, int y, int width, int height);
  /// Drops the buffers of cameras that are gone.
  void ForgetMissingCameras();

 private:
  struct Buffers {
    std::shared_ptr<RenderTexture> draw, ping;
  };
  std::unordered_map<const Camera*, Buffers> buffers_;
};

}  // namespace engine
