/*
 * Carries out the render device's calls in OpenGL. Vertex arrays and render targets get ids from
 * the device's own counter, looked up in maps, while textures, programs and queries are handed out
 * under their GL names. The active unit, program, render state, front face and bound target are
 * remembered, so repeated settings can be skipped and a passing change of target can be undone.
 * That memory holds only while changes go through these methods. A GL context must be current from
 * the constructor on.
 */
#include "platform/render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Gives the shader's GL name, or 0 after adding the compiler's message to `log` under the name in
// `where`; the failed shader is deleted here, so the caller has nothing to free.
unsigned CompileStage(GLenum stage, const std::string& src, const std::string& where, std::string& log) {
  GLuint s = glCreateShader(stage);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the closing zero and may be 0 when there is no message, hence at
    // least one character.
    std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
    glGetShaderInfoLog(s, len, nullptr, info.data());
    log += where + ": " + info;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

void Toggle(GLenum cap, bool on) {
  if (on) glEnable(cap);
  else glDisable(cap);
}

}  // namespace

GlRenderDevice::GlRenderDevice(bool gles) : gles_(gles) {
  // What RenderState says a device starts with, and GL's own defaults besides: only the depth
  // function differs, less or equal so that a second pass over the same surface passes.
  glDepthFunc(GL_LEQUAL);
}

GlRenderDevice::~GlRenderDevice() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// ------------------------------------------------------------ buffers

unsigned GlRenderDevice::CreateVertexArray(const VertexLayout& layout) {
  VertexArray a;
  glGenVertexArrays(1, &a.vao);
  glGenBuffers(1, &a.vbo);
  glGenBuffers(1, &a.ebo);
  glBindVertexArray(a.vao);
  glBindBuffer(GL_ARRAY_BUFFER, a.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, a.ebo);
  // Each attribute pointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
  // the vertex buffer has to be bound before this loop.
  for (const VertexAttribute& at : layout.attributes) {
    glEnableVertexAttribArray(static_cast<GLuint>(at.location));
    glVertexAttribPointer(static_cast<GLuint>(at.location), at.floats, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(layout.stride), reinterpret_cast<void*>(at.offset));
  }
  // Unbound so that a later index buffer binding cannot land in this array by accident.
  glBindVertexArray(0);
  // Arrays and targets draw from the same counter, so an array's id never names a target as well.
  unsigned id = nextId_++;
  arrays_[id] = a;
  return id;
}

void GlRenderDevice::UploadVertices(unsigned array, const void* data, size_t bytes, bool stream) {
  auto it = arrays_.find(array);
  if (it == arrays_.end()) return;
  // The GL_ARRAY_BUFFER binding is not part of a vertex array, so the array itself need not be
  // bound. The upload replaces the whole storage under the same buffer name, and the attribute
  // pointers stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, it->second.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void GlRenderDevice::UploadIndices(unsigned array, const uint32_t* indices, size_t count) {
  auto it = arrays_.find(array);
  if (it == arrays_.end()) return;
  // The index buffer belongs to the vertex array: bind the array so the binding sticks.
  glBindVertexArray(it->second.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint32_t)), indices, GL_STATIC_DRAW);
}

void GlRenderDevice::DestroyVertexArray(unsigned array) {
  auto it = arrays_.find(array);
  // An unknown id, such as one already destroyed, is ignored.
  if (it == arrays_.end()) return;
  glDeleteVertexArrays(1, &it->second.vao);
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ebo);
  arrays_.erase(it);
}

void GlRenderDevice::DrawIndexed(unsigned array, size_t count) {
  auto it = arrays_.find(array);
  if (it == arrays_.end()) return;
  glBindVertexArray(it->second.vao);
  // The null pointer is an offset of 0 into the array's own index buffer. The index type has to
  // match the uint32_t values that UploadIndices stores.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
}

void GlRenderDevice::DrawVertices(unsigned array, size_t first, size_t count) {
  auto it = arrays_.find(array);
  if (it == arrays_.end()) return;
  glBindVertexArray(it->second.vao);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void GlRenderDevice::DrawFullScreenTriangle() {
  // GL's core profile draws only with a vertex array bound, even one without attributes. The
  // vertex shader gets no inputs and has to place the three corners from the vertex index.
  if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// ------------------------------------------------------------ textures

void GlRenderDevice::ActiveUnit(int unit) {
  // Texture binds go to the active unit, so BindTexture and the uploads come through here first;
  // GL is told only when the unit changes.
  if (unit == activeUnit_) return;
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  activeUnit_ = unit;
}

unsigned GlRenderDevice::CreateTexture(const TextureDescription& d) {
  GLuint t = 0;
  glGenTextures(1, &t);
  // Creating a texture replaces the binding on this one unit and leaves those on the other units
  // alone.
  ActiveUnit(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, t);
  // Rows are tightly packed. By default GL expects each to start on a multiple of 4 bytes, so an
  // R8 picture 3 pixels wide would be read with a step of 4 instead of 3.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool r8 = d.format == TextureFormat::R8;
  const GLenum format = r8 ? GL_RED : GL_RGBA;
  // Allocates storage only; the pixels, if given, follow below, and without them the contents are
  // undefined.
  glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, d.width, d.height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  if (d.pixels && !d.bottomAtZero) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, d.width, d.height, format, GL_UNSIGNED_BYTE, d.pixels);
  } else if (d.pixels) {
    // GL's first row is the bottom one: the rows go in from the last, with no turned-over copy.
    const size_t row = static_cast<size_t>(d.width) * (r8 ? 1 : 4);
    // With a height of 4, source row 0 goes to GL row 3 and source row 3 to GL row 0.
    for (int y = 0; y < d.height; ++y)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, d.height - 1 - y, d.width, 1, format, GL_UNSIGNED_BYTE,
                      d.pixels + row * static_cast<size_t>(y));
  }
  const bool mips = d.mipmaps && d.linear && d.width > 1 && d.height > 1;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  // The filter must suit the levels that exist: a mipmap filter on a texture with only level 0
  // makes it incomplete. GL's default is such a filter, so this has to be set even for plain
  // textures.
  const GLint minF = !d.linear ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  const GLint wrap = d.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, d.linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

void GlRenderDevice::DestroyTexture(unsigned texture) {
  if (texture) glDeleteTextures(1, &texture);
}

void GlRenderDevice::BindTexture(int unit, unsigned texture) {
  ActiveUnit(unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// ------------------------------------------------------------ picture buffers

unsigned GlRenderDevice::CreateRenderTarget(int width, int height) {
  Target t;
  glGenTextures(1, &t.color);
  ActiveUnit(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The colour texture has a single level, so the filter must not ask for mipmaps if it is to be
  // sampled later.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  // Depth and stencil share one renderbuffer, attached to both points at once below.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("RenderDevice: " + std::to_string(width) + "x" + std::to_string(height) +
               " buffer incomplete (status " + std::to_string(status) + ")");
  // A fresh buffer reads as opaque black, not as whatever the driver left there; the clear
  // reaches every pixel whatever the scissor and masks are.
  const RenderState kept = state_;
  RenderState open = state_;
  open.scissorTest = false;
  open.colorWrite = open.depthWrite = true;
  // Going through SetState both here and for the way back keeps the remembered state equal to
  // GL's.
  SetState(open);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  SetState(kept);
  unsigned id = nextId_++;
  targets_[id] = t;
  // Creating a target leaves the caller's own target bound, or the screen if that was bound.
  glBindFramebuffer(GL_FRAMEBUFFER, boundTarget_ ? targets_[boundTarget_].fbo : 0);
  return id;
}

void GlRenderDevice::DestroyRenderTarget(unsigned target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // The screen takes over when the bound target goes, so the calls that later restore boundTarget_
  // do not look up an erased id.
  if (boundTarget_ == target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    boundTarget_ = 0;
  }
  glDeleteFramebuffers(1, &it->second.fbo);
  glDeleteTextures(1, &it->second.color);
  glDeleteRenderbuffers(1, &it->second.depth);
  targets_.erase(it);
}

unsigned GlRenderDevice::RenderTargetTexture(unsigned target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.color;
}

void GlRenderDevice::BindRenderTarget(unsigned target) {
  auto it = targets_.find(target);
  // Id 0 and unknown ids both mean the screen, and boundTarget_ is then 0 too.
  unsigned fbo = it == targets_.end() ? 0 : it->second.fbo;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  boundTarget_ = fbo ? target : 0;
}

// Fills `out` with width * height * 4 bytes of RGBA, bottom row first: a 2x2 read needs 16 bytes.
// The caller's target is bound again afterwards.
void GlRenderDevice::ReadPixels(unsigned target, int width, int height, uint8_t* out) {
  auto it = targets_.find(target);
  glBindFramebuffer(GL_FRAMEBUFFER, it == targets_.end() ? 0 : it->second.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
  BindRenderTarget(boundTarget_);
}

void GlRenderDevice::CopyDepth(unsigned from, unsigned to, int x0, int y0, int x1, int y1) {
  auto a = targets_.find(from), b = targets_.find(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, a == targets_.end() ? 0 : a->second.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, b == targets_.end() ? 0 : b->second.fbo);
  // The rectangle is the same on both sides, so depth is copied without scaling; GL allows only
  // GL_NEAREST for depth.
  glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Binding to GL_FRAMEBUFFER sets the read and the draw side together, which undoes both bindings
  // above.
  BindRenderTarget(boundTarget_);
}

void GlRenderDevice::CopyColor(unsigned from, int fw, int fh, unsigned to, int tw, int th) {
  auto a = targets_.find(from), b = targets_.find(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, a == targets_.end() ? 0 : a->second.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, b == targets_.end() ? 0 : b->second.fbo);
  // Equal sizes copy pixel for pixel; otherwise, as from 512x512 to 256x256, the picture is
  // stretched with smoothing.
  glBlitFramebuffer(0, 0, fw, fh, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, fw == tw && fh == th ? GL_NEAREST : GL_LINEAR);
  BindRenderTarget(boundTarget_);
}

// ------------------------------------------------------------ programs

unsigned GlRenderDevice::CreateProgram(const std::string& vertex, const std::string& fragment,
                                       const std::string& name, std::string* log) {
  // Both stages are compiled even when the first fails, so one attempt reports the errors of both.
  std::string words;
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, name + ".vert", words);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, name + ".frag", words);
  GLuint program = 0;
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations take effect at the link, so they must be bound before it. Vertex layouts have to
    // use the same numbers: 0 position, 1 normal, 2 texture coordinate.
    glBindAttribLocation(p, 0, "a_Position");
    glBindAttribLocation(p, 1, "a_Normal");
    glBindAttribLocation(p, 2, "a_TexCoord");
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      program = p;
    } else {
      GLint len = 0;
      glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
      std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
      glGetProgramInfoLog(p, len, nullptr, info.data());
      words += "link: " + info;
      glDeleteProgram(p);
    }
  }
  // The stages are no longer needed: a linked program keeps its own code, and GL holds attached
  // shaders until the program goes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  // Replaces what the caller's string held, and leaves it empty when nothing failed.
  if (log) *log = words;
  return program;
}

void GlRenderDevice::DestroyProgram(unsigned program) {
  if (!program) return;
  // GL may give the same number to a later program; were it still remembered here, UseProgram
  // would skip the switch.
  if (program_ == program) program_ = 0;
  glDeleteProgram(program);
}

void GlRenderDevice::UseProgram(unsigned program) {
  if (program == program_) return;
  glUseProgram(program);
  program_ = program;
}

int GlRenderDevice::UniformLocation(unsigned program, const std::string& name) {
  // GL also answers -1 for a name the linked program does not use, and setting a uniform at -1
  // does nothing.
  return program ? glGetUniformLocation(program, name.c_str()) : -1;
}

// All uniform setters write to the program in use, so UseProgram has to come first.
void GlRenderDevice::SetUniform(int l, int v) { glUniform1i(l, v); }
void GlRenderDevice::SetUniform(int l, float v) { glUniform1f(l, v); }
void GlRenderDevice::SetUniform(int l, const Vec2& v) { glUniform2f(l, v.x, v.y); }
void GlRenderDevice::SetUniform(int l, const Vec3& v) { glUniform3f(l, v.x, v.y, v.z); }
void GlRenderDevice::SetUniform(int l, const Vec4& v) { glUniform4f(l, v.x, v.y, v.z, v.w); }
// glm stores matrices by column as GL does, so no transpose is asked for.
void GlRenderDevice::SetUniform(int l, const Mat4& m) { glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m)); }
// Reads count * 4 floats in a row from `v`, which must point to at least one element.
void GlRenderDevice::SetUniformArray(int l, const Vec4* v, int count) { glUniform4fv(l, count, &v[0].x); }

// ------------------------------------------------------------ state

void GlRenderDevice::SetViewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
void GlRenderDevice::SetScissorRect(int x, int y, int w, int h) { glScissor(x, y, w, h); }

// The scissor rectangle and the write masks limit a clear as they do a draw: with depthWrite off,
// kClearDepth changes nothing.
void GlRenderDevice::Clear(unsigned bits, const Vec4& color) {
  GLbitfield mask = 0;
  if (bits & kClearColor) {
    glClearColor(color.r, color.g, color.b, color.a);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  // Depth and stencil clear to 1 and 0, which are GL's defaults and what CreateRenderTarget sets.
  if (bits & kClearDepth) mask |= GL_DEPTH_BUFFER_BIT;
  if (bits & kClearStencil) mask |= GL_STENCIL_BUFFER_BIT;
  if (mask) glClear(mask);
}

void GlRenderDevice::SetState(const RenderState& s) {
  // Only what changes is told to GL: the state is the device's alone, nothing else calls GL.
  if (s.depthTest != state_.depthTest) Toggle(GL_DEPTH_TEST, s.depthTest);
  if (s.depthWrite != state_.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (s.colorWrite != state_.colorWrite) {
    const GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(c, c, c, c);
  }
  if (s.culling != state_.culling) Toggle(GL_CULL_FACE, s.culling);
  if (s.scissorTest != state_.scissorTest) Toggle(GL_SCISSOR_TEST, s.scissorTest);
  if (s.blend != state_.blend) {
    // The blend function is left alone for None, as it has no effect while blending is off;
    // choosing another mode later sets it again.
    Toggle(GL_BLEND, s.blend != BlendMode::None);
    if (s.blend == BlendMode::Alpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Colour blends as in Alpha, but alpha adds up as coverage. A source alpha of 0.5 over a
    // cleared 0 leaves 0.5, where Alpha would multiply it by itself and leave 0.25.
    if (s.blend == BlendMode::AlphaCoverage)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  state_ = s;
}

void GlRenderDevice::SetFrontFaceClockwise(bool clockwise) {
  if (clockwise == frontClockwise_) return;
  glFrontFace(clockwise ? GL_CW : GL_CCW);
  frontClockwise_ = clockwise;
}

// ------------------------------------------------------------ occlusion queries

unsigned GlRenderDevice::CreateQuery() {
  GLuint q = 0;
  glGenQueries(1, &q);
  return q;
}

void GlRenderDevice::DestroyQuery(unsigned query) {
  if (query) glDeleteQueries(1, &query);
}

// GL allows one such query at a time, so each begin needs its end before the next begin.
void GlRenderDevice::BeginOcclusionQuery(unsigned query) { glBeginQuery(GL_ANY_SAMPLES_PASSED, query); }
void GlRenderDevice::EndOcclusionQuery() { glEndQuery(GL_ANY_SAMPLES_PASSED); }

bool GlRenderDevice::QueryAnswer(unsigned query, bool* anyPassed) {
  GLuint available = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT_AVAILABLE, &available);
  // Asking for the result before it is ready would make the CPU wait for the GPU. False means not
  // yet, and `anyPassed` is left untouched, so the caller can ask again later.
  if (!available) return false;
  GLuint any = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &any);
  *anyPassed = any != 0;
  return true;
}

// Blocks until the GPU has carried out everything sent so far.
void GlRenderDevice::Finish() { glFinish(); }

std::string GlRenderDevice::description() const {
  return std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " +
         reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

}  // namespace engine
