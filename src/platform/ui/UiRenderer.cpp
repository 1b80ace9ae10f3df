#include "platform/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Gpu.h"
#include "platform/render/Shader.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UiMesh.h"

namespace engine {

namespace {

const char* const kVertexBody = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 1 samples a font atlas: coverage in the red channel becomes opacity.
const char* const kFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUv);
  fragColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

unsigned MakeTexture(int w, int h, GLenum internal, GLenum format, const void* pixels, bool mipmaps) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return t;
}

}  // namespace

UiRenderer::UiRenderer() {
  gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

void UiRenderer::Create() {
  shader_ = std::make_unique<Shader>("Hidden/Interface", std::string("#version 330 core\n") + kVertexBody,
                                     std::string("#version 330 core\n") + kFragmentBody);
  shader_->Compile();  // a failure is logged by the shader; drawing then does nothing
  screenLoc_ = shader_->Location("uScreen");
  modeLoc_ = shader_->Location("uMode");
  texLoc_ = shader_->Location("uTex");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, GL_RGBA8, GL_RGBA, white, false);
}

UiRenderer::~UiRenderer() {
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

void UiRenderer::ReleaseGpu() {
  shader_.reset();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (white_) glDeleteTextures(1, &white_);
  for (auto& [atlas, t] : atlases_) glDeleteTextures(1, &t.name);
  atlases_.clear();
  vbo_ = vao_ = white_ = 0;
}

unsigned UiRenderer::FontTexture(const FontAtlas* atlas) {
  AtlasTexture& t = atlases_[atlas];
  if (t.name && t.revision == atlas->revision) return t.name;
  if (t.name) glDeleteTextures(1, &t.name);
  t.name = MakeTexture(atlas->width, atlas->height, GL_R8, GL_RED, atlas->coverage.data(), false);
  t.revision = atlas->revision;
  return t.name;
}

void UiRenderer::Draw(const UiMesh& mesh, const Vec2& screen) {
  drawCalls_ = 0;
  if (mesh.vertices().empty() || !Gpu::Available()) return;
  if (!vao_) Create();
  if (!shader_ || shader_->failed()) return;
  GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE), blend = glIsEnabled(GL_BLEND),
            scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLboolean depthMask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));

  shader_->Use();
  glUniform2f(screenLoc_, screen.x, screen.y);
  glUniform1i(texLoc_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  for (const UiBatch& b : mesh.batches()) {
    int mode = 0;
    unsigned tex = white_;
    switch (b.texture.kind) {
      case UiTexture::Kind::White: break;
      case UiTexture::Kind::Font: tex = FontTexture(b.texture.atlas), mode = 1; break;
      case UiTexture::Kind::External: tex = b.texture.external ? b.texture.external : white_; break;
    }
    glUniform1i(modeLoc_, mode);
    glBindTexture(GL_TEXTURE_2D, tex);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++drawCalls_;
    if (onDraw_) onDraw_(static_cast<int>(b.count / 3));
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(depthMask);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (cull) glEnable(GL_CULL_FACE);
  if (!blend) glDisable(GL_BLEND);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine
