// The rendering backend on OpenGL 3.3 core or OpenGL ES 3.0 (through libepoxy): every GL call
// of the renderer, its passes and the interface is made here.
#pragma once

#include <map>

#include "platform/render/RenderDevice.h"

namespace engine {

/// Made by the window device once its context is current; every call needs that context.
class GlRenderDevice final : public RenderDevice {
 public:
  explicit GlRenderDevice(bool gles);
  ~GlRenderDevice() override;

  bool isGles() const override { return gles_; }

  unsigned CreateVertexArray(const VertexLayout& layout) override;
  void UploadVertices(unsigned array, const void* data, size_t bytes, bool stream) override;
  void UploadIndices(unsigned array, const uint32_t* indices, size_t count) override;
  void DestroyVertexArray(unsigned array) override;
  void DrawIndexed(unsigned array, size_t count) override;
  void DrawVertices(unsigned array, size_t first, size_t count) override;
  void DrawFullScreenTriangle() override;

  unsigned CreateTexture(const TextureDescription& description) override;
  void DestroyTexture(unsigned texture) override;
  void BindTexture(int unit, unsigned texture) override;

  unsigned CreateRenderTarget(int width, int height) override;
  void DestroyRenderTarget(unsigned target) override;
  unsigned RenderTargetTexture(unsigned target) const override;
  void BindRenderTarget(unsigned target) override;
  unsigned boundRenderTarget() const override { return boundTarget_; }
  void ReadPixels(unsigned target, int width, int height, uint8_t* out) override;
  void CopyDepth(unsigned from, unsigned to, int x0, int y0, int x1, int y1) override;
  void CopyColor(unsigned from, int fromWidth, int fromHeight, unsigned to, int toWidth, int toHeight) override;

  unsigned CreateProgram(const std::string& vertex, const std::string& fragment, const std::string& name,
                         std::string* log) override;
  void DestroyProgram(unsigned program) override;
  void UseProgram(unsigned program) override;
  int UniformLocation(unsigned program, const std::string& name) override;
  void SetUniform(int location, int value) override;
  void SetUniform(int location, float value) override;
  void SetUniform(int location, const Vec2& value) override;
  void SetUniform(int location, const Vec3& value) override;
  void SetUniform(int location, const Vec4& value) override;
  void SetUniform(int location, const Mat4& value) override;
  void SetUniformArray(int location, const Vec4* values, int count) override;

  void SetViewport(int x, int y, int width, int height) override;
  void SetScissorRect(int x, int y, int width, int height) override;
  void Clear(unsigned bits, const Vec4& color) override;
  const RenderState& state() const override { return state_; }
  void SetState(const RenderState& state) override;
  void SetFrontFaceClockwise(bool clockwise) override;

  unsigned CreateQuery() override;
  void DestroyQuery(unsigned query) override;
  void BeginOcclusionQuery(unsigned query) override;
  void EndOcclusionQuery() override;
  bool QueryAnswer(unsigned query, bool* anyPassed) override;

  void Finish() override;
  std::string description() const override;

 private:
  struct VertexArray {
    unsigned vao = 0, vbo = 0, ebo = 0;
  };
  struct Target {
    unsigned fbo = 0, color = 0, depth = 0;
  };
  // A texture is made and filled on a unit of its own, so that an upload in the middle of a
  // material's bindings never replaces a picture bound for the draw.
  static constexpr int kUploadUnit = 31;
  void ActiveUnit(int unit);

  bool gles_;
  RenderState state_;
  bool frontClockwise_ = false;
  unsigned program_ = 0;
  unsigned boundTarget_ = 0;
  int activeUnit_ = 0;
  unsigned emptyVao_ = 0;
  unsigned nextId_ = 1;
  std::map<unsigned, VertexArray> arrays_;
  std::map<unsigned, Target> targets_;
};

}  // namespace engine
