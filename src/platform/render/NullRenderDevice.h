// The rendering backend of a machine without a graphics API: it hands out handles, keeps the
// sizes of what was made and counts the draws, so the renderer's own work (choosing, sorting,
// culling, batching, passes) runs and can be checked where there is no GL.
#pragma once

#include <map>
#include <set>

#include "platform/render/RenderDevice.h"

namespace engine {

/// Draws nothing: picture buffers read back as opaque black, every program compiles and has
/// every uniform, and every occlusion query answers at once that something was seen.
class NullRenderDevice final : public RenderDevice {
 public:
  bool isGles() const override { return false; }

  unsigned CreateVertexArray(const VertexLayout&) override { return Make(arrays_); }
  void UploadVertices(unsigned, const void*, size_t bytes, bool) override { uploadedBytes_ += bytes; }
  void UploadIndices(unsigned, const uint32_t*, size_t count) override { uploadedBytes_ += count * sizeof(uint32_t); }
  void DestroyVertexArray(unsigned array) override { arrays_.erase(array); }
  void DrawIndexed(unsigned array, size_t count) override;
  void DrawVertices(unsigned array, size_t first, size_t count) override;
  void DrawFullScreenTriangle() override { ++draws_; }

  unsigned CreateTexture(const TextureDescription& description) override;
  void DestroyTexture(unsigned texture) override { textures_.erase(texture); }
  void BindTexture(int, unsigned) override {}

  unsigned CreateRenderTarget(int width, int height) override;
  void DestroyRenderTarget(unsigned target) override;
  unsigned RenderTargetTexture(unsigned target) const override;
  void BindRenderTarget(unsigned target) override { bound_ = targets_.count(target) ? target : 0; }
  unsigned boundRenderTarget() const override { return bound_; }
  void ReadPixels(unsigned target, int width, int height, uint8_t* out) override;
  void CopyDepth(unsigned, unsigned, int, int, int, int) override {}
  void CopyColor(unsigned, int, int, unsigned, int, int) override {}

  unsigned CreateProgram(const std::string&, const std::string&, const std::string&, std::string*) override {
    return Make(programs_);
  }
  void DestroyProgram(unsigned program) override { programs_.erase(program); }
  void UseProgram(unsigned) override {}
  int UniformLocation(unsigned program, const std::string& name) override;
  void SetUniform(int, int) override {}
  void SetUniform(int, float) override {}
  void SetUniform(int, const Vec2&) override {}
  void SetUniform(int, const Vec3&) override {}
  void SetUniform(int, const Vec4&) override {}
  void SetUniform(int, const Mat4&) override {}
  void SetUniformArray(int, const Vec4*, int) override {}

  void SetViewport(int, int, int, int) override {}
  void SetScissorRect(int, int, int, int) override {}
  void Clear(unsigned, const Vec4&) override {}
  const RenderState& state() const override { return state_; }
  void SetState(const RenderState& state) override { state_ = state; }
  void SetFrontFaceClockwise(bool) override {}

  unsigned CreateQuery() override { return Make(queries_); }
  void DestroyQuery(unsigned query) override { queries_.erase(query); }
  void BeginOcclusionQuery(unsigned) override {}
  void EndOcclusionQuery() override {}
  bool QueryAnswer(unsigned, bool* anyPassed) override {
    *anyPassed = true;
    return true;
  }

  void Finish() override {}
  std::string description() const override { return "no graphics API"; }

  /// Every draw so far, and the triangles in them.
  long draws() const { return draws_; }
  long triangles() const { return triangles_; }
  /// Bytes of vertices and indices handed over.
  size_t uploadedBytes() const { return uploadedBytes_; }
  /// Objects made and not yet destroyed: vertex arrays, textures, picture buffers (with their
  /// colour textures), programs and queries.
  size_t liveObjects() const;
  /// Bytes of pixels the live textures and picture buffers hold.
  size_t textureBytes() const;

 private:
  template <typename Set>
  unsigned Make(Set& set) {
    unsigned id = next_++;
    set.insert(id);
    return id;
  }
  struct Target {
    int width, height;
    unsigned texture;
  };

  unsigned next_ = 1;
  std::set<unsigned> arrays_, programs_, queries_;
  std::map<unsigned, size_t> textures_;  // bytes
  std::map<unsigned, Target> targets_;
  std::map<std::pair<unsigned, std::string>, int> uniforms_;
  RenderState state_;
  unsigned bound_ = 0;
  long draws_ = 0, triangles_ = 0;
  size_t uploadedBytes_ = 0;
};

}  // namespace engine
