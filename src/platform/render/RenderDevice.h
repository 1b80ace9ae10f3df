// The seam between the renderer and the graphics API: buffers, textures, picture buffers,
// programs, draws and the pipeline's switches, with an OpenGL backend (OpenGL 3.3 core or
// OpenGL ES 3.0) and a null backend that keeps the objects' sizes and counts the draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// One input of a vertex: the shader's location, how many floats, where in the vertex.
struct VertexAttribute {
  int location;
  int floats;
  size_t offset;
};

struct VertexLayout {
  size_t stride = 0;
  std::vector<VertexAttribute> attributes;
};

enum class TextureFormat { Rgba8, R8 };

/// Pixels to upload, rows top first as pictures are kept; null pixels leave the texture
/// undefined.
struct TextureDescription {
  int width = 1;
  int height = 1;
  TextureFormat format = TextureFormat::Rgba8;
  const uint8_t* pixels = nullptr;
  /// The rows go in turned over, so texture coordinate v = 0 is the bottom row of the picture;
  /// else v = 0 is the first row given (the interface's atlases, laid out with y down).
  bool bottomAtZero = true;
  bool linear = true;   // else nearest
  bool repeat = true;   // else clamped to the edge
  bool mipmaps = false;
};

enum class BlendMode {
  None,
  /// Colour and alpha both by source alpha over one minus it.
  Alpha,
  /// Colour by source alpha; the alpha channel adds up coverage (one, one minus source alpha).
  AlphaCoverage,
};

/// The switches the frame changes; what a device starts with is what this struct holds.
struct RenderState {
  bool depthTest = false;  // when on, a fragment passes at less or equal depth
  bool depthWrite = true;
  bool colorWrite = true;
  bool culling = false;  // back faces
  bool scissorTest = false;
  BlendMode blend = BlendMode::None;

  bool operator==(const RenderState&) const = default;
};

/// Handles are numbers the device gives out; 0 is none. The window makes the device with its
/// context and it lives as long as the context: every call runs on that context.
class RenderDevice {
 public:
  enum ClearBits : unsigned { kClearColor = 1, kClearDepth = 2, kClearStencil = 4 };

  virtual ~RenderDevice() = default;

  /// True on OpenGL ES (shaders get the ES version line).
  virtual bool isGles() const = 0;

  // ------------------------------------------------------------ buffers
  /// A vertex array with its vertex and index buffers, inputs laid out as `layout` says.
  virtual unsigned CreateVertexArray(const VertexLayout& layout) = 0;
  /// `stream` for data drawn once and replaced (the interface), else kept and drawn often.
  virtual void UploadVertices(unsigned array, const void* data, size_t bytes, bool stream) = 0;
  virtual void UploadIndices(unsigned array, const uint32_t* indices, size_t count) = 0;
  virtual void DestroyVertexArray(unsigned array) = 0;
  /// Triangles from the first `count` indices.
  virtual void DrawIndexed(unsigned array, size_t count) = 0;
  /// Triangles from `count` vertices starting at `first`, without indices.
  virtual void DrawVertices(unsigned array, size_t first, size_t count) = 0;
  /// One triangle covering the viewport, placed by the vertex shader from its vertex number.
  virtual void DrawFullScreenTriangle() = 0;

  // ------------------------------------------------------------ textures
  virtual unsigned CreateTexture(const TextureDescription& description) = 0;
  virtual void DestroyTexture(unsigned texture) = 0;
  virtual void BindTexture(int unit, unsigned texture) = 0;

  // ------------------------------------------------------------ picture buffers
  /// An RGBA8 colour texture (linear, clamped) with depth and stencil, cleared to opaque black.
  virtual unsigned CreateRenderTarget(int width, int height) = 0;
  virtual void DestroyRenderTarget(unsigned target) = 0;
  /// The colour texture of a picture buffer, to sample.
  virtual unsigned RenderTargetTexture(unsigned target) const = 0;
  /// Draws go into `target`; 0 is the window's own surface.
  virtual void BindRenderTarget(unsigned target) = 0;
  virtual unsigned boundRenderTarget() const = 0;
  /// Reads the colour of `target` as RGBA bytes, the bottom row first.
  virtual void ReadPixels(unsigned target, int width, int height, uint8_t* out) = 0;
  /// Copies depth (and stencil) of the rectangle x0,y0 .. x1,y1 from one buffer to the other.
  virtual void CopyDepth(unsigned from, unsigned to, int x0, int y0, int x1, int y1) = 0;
  /// Copies the colour of all of `from` (fromWidth x fromHeight) stretched over all of `to`.
  virtual void CopyColor(unsigned from, int fromWidth, int fromHeight, unsigned to, int toWidth, int toHeight) = 0;

  // ------------------------------------------------------------ programs
  /// A program from a vertex and a fragment source, inputs bound to locations 0 position,
  /// 1 normal, 2 texture coordinate; 0 with the compiler's or linker's words in `log`.
  virtual unsigned CreateProgram(const std::string& vertex, const std::string& fragment, const std::string& name,
                                 std::string* log) = 0;
  virtual void DestroyProgram(unsigned program) = 0;
  virtual void UseProgram(unsigned program) = 0;
  /// -1 when the program has no uniform of that name.
  virtual int UniformLocation(unsigned program, const std::string& name) = 0;
  virtual void SetUniform(int location, int value) = 0;
  virtual void SetUniform(int location, float value) = 0;
  virtual void SetUniform(int location, const Vec2& value) = 0;
  virtual void SetUniform(int location, const Vec3& value) = 0;
  virtual void SetUniform(int location, const Vec4& value) = 0;
  virtual void SetUniform(int location, const Mat4& value) = 0;
  virtual void SetUniformArray(int location, const Vec4* values, int count) = 0;

  // ------------------------------------------------------------ state
  virtual void SetViewport(int x, int y, int width, int height) = 0;
  virtual void SetScissorRect(int x, int y, int width, int height) = 0;
  virtual void Clear(unsigned bits, const Vec4& color) = 0;
  virtual const RenderState& state() const = 0;
  virtual void SetState(const RenderState& state) = 0;
  void SetDepthTest(bool on) { Change([&](RenderState& s) { s.depthTest = on; }); }
  void SetDepthWrite(bool on) { Change([&](RenderState& s) { s.depthWrite = on; }); }
  void SetColorWrite(bool on) { Change([&](RenderState& s) { s.colorWrite = on; }); }
  void SetCulling(bool on) { Change([&](RenderState& s) { s.culling = on; }); }
  void SetScissorTest(bool on) { Change([&](RenderState& s) { s.scissorTest = on; }); }
  void SetBlend(BlendMode mode) { Change([&](RenderState& s) { s.blend = mode; }); }
  /// Which winding is the front: the view mirrors z, so the renderer's meshes arrive clockwise.
  virtual void SetFrontFaceClockwise(bool clockwise) = 0;

  // ------------------------------------------------------------ occlusion queries
  virtual unsigned CreateQuery() = 0;
  virtual void DestroyQuery(unsigned query) = 0;
  /// Whether any fragment of the draws between the two passed the depth test.
  virtual void BeginOcclusionQuery(unsigned query) = 0;
  virtual void EndOcclusionQuery() = 0;
  /// False while the answer has not come (never waited for); else `anyPassed` holds it.
  virtual bool QueryAnswer(unsigned query, bool* anyPassed) = 0;

  /// Waits until every call so far has been carried out (benchmarks).
  virtual void Finish() = 0;
  /// What draws ("llvmpipe, 3.3 Mesa"), for the log.
  virtual std::string description() const = 0;

 private:
  template <typename F>
  void Change(F&& f) {
    RenderState s = state();
    f(s);
    SetState(s);
  }
};

}  // namespace engine
