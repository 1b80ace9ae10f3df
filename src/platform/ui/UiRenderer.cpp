/*
 * Draws a UiMesh batch by batch with one shader, one vertex array and a texture chosen per batch.
 * Draw builds the device objects through Create when array_ is zero, uploads the mesh once, and
 * puts back the render state it found. A font atlas becomes a texture when a batch first uses it,
 * and is rebuilt when its revision changes. ReleaseGpu, run by the Gpu callback or the destructor,
 * zeroes array_, so the next Draw that has a device and vertices starts over.
 */
#include "platform/ui/UiRenderer.h"

#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shader.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UiMesh.h"

namespace engine {

namespace {

// Maps pixels to clip space with y up: on an 800 by 600 screen, (0, 0) lands on (-1, -1), the
// lower left, and (400, 300) on (0, 0).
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

unsigned MakeTexture(RenderDevice& device, int w, int h, TextureFormat format, const uint8_t* pixels) {
  TextureDescription d;
  d.width = w;
  d.height = h;
  d.format = format;
  d.pixels = pixels;
  d.bottomAtZero = false;  // the interface lays its pictures out with y down
  d.repeat = false;
  return device.CreateTexture(d);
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

  RenderDevice& device = *Gpu::Device();
  VertexLayout layout;
  layout.stride = sizeof(UiVertex);
  // Locations 0, 1 and 2 match the layout qualifiers in kVertexBody, so a change to the vertex
  // inputs has to be made in both places.
  layout.attributes = {{0, 2, offsetof(UiVertex, position)}, {1, 2, offsetof(UiVertex, uv)}, {2, 4, offsetof(UiVertex, color)}};
  array_ = device.CreateVertexArray(layout);
  // One white texel leaves vColor unchanged in mode 0, so plain shapes go through the same shader
  // as pictures.
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(device, 1, 1, TextureFormat::Rgba8, white);
}

UiRenderer::~UiRenderer() {
  // The callback captures this, so it is removed before the object goes away.
  Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

void UiRenderer::ReleaseGpu() {
  shader_.reset();
  if (RenderDevice* device = Gpu::Device()) {
    if (array_) device->DestroyVertexArray(array_);
    if (white_) device->DestroyTexture(white_);
    for (auto& [atlas, t] : atlases_) device->DestroyTexture(t.name);
  }
  atlases_.clear();
  array_ = white_ = 0;
}

unsigned UiRenderer::FontTexture(const FontAtlas* atlas) {
  AtlasTexture& t = atlases_[atlas];
  // The name is tested first because a new map entry has name 0 and revision 0, which could equal
  // the atlas's own revision.
  if (t.name && t.revision == atlas->revision) return t.name;
  RenderDevice& device = *Gpu::Device();
  if (t.name) device.DestroyTexture(t.name);
  t.name = MakeTexture(device, atlas->width, atlas->height, TextureFormat::R8, atlas->coverage.data());
  t.revision = atlas->revision;
  return t.name;
}

void UiRenderer::Draw(const UiMesh& mesh, const Vec2& screen) {
  // Reset ahead of the early returns, so lastDrawCalls gives 0 for a draw that was skipped.
  drawCalls_ = 0;
  RenderDevice* device = Gpu::Device();
  if (mesh.vertices().empty() || !device) return;
  if (!array_) Create();
  if (!shader_ || shader_->failed()) return;
  const RenderState kept = device->state();
  RenderState ui = kept;
  ui.depthTest = ui.culling = ui.scissorTest = false;
  ui.depthWrite = false;
  ui.blend = BlendMode::AlphaCoverage;
  device->SetState(ui);
  device->SetViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));

  shader_->Use();
  device->SetUniform(screenLoc_, screen);
  device->SetUniform(texLoc_, 0);
  device->UploadVertices(array_, mesh.vertices().data(), mesh.vertices().size() * sizeof(UiVertex), true);
  for (const UiBatch& b : mesh.batches()) {
    int mode = 0;
    unsigned tex = white_;
    switch (b.texture.kind) {
      case UiTexture::Kind::White: break;
      case UiTexture::Kind::Font: tex = FontTexture(b.texture.atlas), mode = 1; break;
      case UiTexture::Kind::External: tex = b.texture.external ? b.texture.external : white_; break;
    }
    device->SetUniform(modeLoc_, mode);
    device->BindTexture(0, tex);
    device->DrawVertices(array_, b.first, b.count);
    ++drawCalls_;
    // A batch of 6 vertices reports 2 triangles.
    if (onDraw_) onDraw_(static_cast<int>(b.count / 3));
  }
  device->UseProgram(0);
  device->SetState(kept);
}

}  // namespace engine
