#include "platform/render/OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Gpu.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/ViewUniforms.h"

namespace engine {

void OutlinePass::Draw(Renderer& renderer, const Camera& cam, RenderTexture& target, const glm::ivec4& vp,
                       const ViewUniforms& uniforms) {
  struct Item {
    const Outline* outline;
    MeshRenderer* renderer;
    Mesh* mesh;
    float width;
  };
  std::vector<Item> items;
  const Mat4 viewProj = uniforms.projection * uniforms.view;
  // Pixels the outlines can touch: the screen boxes of the outlined meshes, widened by the rim.
  // The mask and the edge search, the costly part on a software rasteriser, stay inside it.
  int x0 = vp.x + vp.z, y0 = vp.y + vp.w, x1 = vp.x, y1 = vp.y;
  for (Outline* o : Outline::All()) {
    // Written so that a width that is not a number is skipped too.
    if (!o->isActiveAndEnabled() || !(o->width > 0) || !(o->color.a > 0)) continue;
    const float width = std::min(o->width, kMaxWidth);
    for (MeshRenderer* r : o->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
      if (!r->isActiveAndEnabled() || !cam.DrawsLayer(r->gameObject()->layer())) continue;
      auto* f = r->gameObject()->GetComponent<MeshFilter>();
      auto mesh = f ? f->mesh() : nullptr;
      if (!mesh) continue;
      const Mat4 mvp = viewProj * r->gameObject()->transform().localToWorldMatrix();
      Vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
      Vec2 smin(1e9f), smax(-1e9f);
      bool behind = false;
      for (int c = 0; c < 8; ++c) {
        Vec4 p = mvp * Vec4(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z, 1.0f);
        if (p.w <= 1e-4f) {
          behind = true;
          break;
        }
        Vec2 ndc = Vec2(p) / p.w;
        if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) {
          behind = true;  // no box to trust: the whole viewport
          break;
        }
        // Beyond the screen's edges the exact place does not matter, and it stays in int range.
        ndc = glm::clamp(ndc, Vec2(-2.0f), Vec2(2.0f));
        smin = glm::min(smin, ndc);
        smax = glm::max(smax, ndc);
      }
      if (!behind && (smax.x < -1 || smax.y < -1 || smin.x > 1 || smin.y > 1)) continue;  // off screen
      const int pad = static_cast<int>(std::ceil(width)) + 2;
      if (behind) {
        x0 = vp.x, y0 = vp.y, x1 = vp.x + vp.z, y1 = vp.y + vp.w;
      } else {
        x0 = std::min(x0, vp.x + static_cast<int>((smin.x * 0.5f + 0.5f) * vp.z) - pad);
        y0 = std::min(y0, vp.y + static_cast<int>((smin.y * 0.5f + 0.5f) * vp.w) - pad);
        x1 = std::max(x1, vp.x + static_cast<int>((smax.x * 0.5f + 0.5f) * vp.z) + pad);
        y1 = std::max(y1, vp.y + static_cast<int>((smax.y * 0.5f + 0.5f) * vp.w) + pad);
      }
      items.push_back({o, r, mesh.get(), width});
    }
  }
  x0 = std::max(x0, vp.x);
  y0 = std::max(y0, vp.y);
  x1 = std::min(x1, vp.x + vp.z);
  y1 = std::min(y1, vp.y + vp.w);
  if (items.empty() || x1 <= x0 || y1 <= y0) return;
  Shader* maskShader = Shader::Resolve("Hidden/OutlineMask");
  Shader* edgeShader = Shader::Resolve("Hidden/Outline");
  if (!maskShader || !edgeShader) return;

  RenderDevice& device = *Gpu::Device();
  device.SetScissorTest(true);
  device.SetScissorRect(x0, y0, x1 - x0, y1 - y0);
  // 1. The outlined shapes, each in its colour, into a mask of the same size. The camera's
  // depth comes along so that outlines that are not seen through walls can be hidden.
  if (!mask_) mask_ = std::make_shared<RenderTexture>(target.width(), target.height());
  mask_->Resize(std::max(mask_->width(), target.width()), std::max(mask_->height(), target.height()));
  device.CopyDepth(target.deviceTarget(), mask_->deviceTarget(), x0, y0, x1, y1);
  mask_->Bind();
  device.SetViewport(vp.x, vp.y, vp.z, vp.w);
  // The edge search reads up to the outline's width beyond the box: clear that far too, or
  // what an earlier frame or another camera left there shows as a stray rim.
  float widest = 0;
  for (const Item& it : items) widest = std::max(widest, it.width);
  const int reach = static_cast<int>(std::ceil(widest)) + 1;
  const int cx0 = std::max(0, x0 - reach), cy0 = std::max(0, y0 - reach);
  const int cx1 = std::min(mask_->width(), x1 + reach), cy1 = std::min(mask_->height(), y1 + reach);
  device.SetScissorRect(cx0, cy0, cx1 - cx0, cy1 - cy0);
  device.Clear(RenderDevice::kClearColor, Vec4(0));
  device.SetScissorRect(x0, y0, x1 - x0, y1 - y0);
  device.SetDepthWrite(false);
  device.SetCulling(false);
  device.SetBlend(BlendMode::None);
  maskShader->Use();
  uniforms.Apply(*maskShader);
  for (const Item& it : items) {
    device.SetDepthTest(!it.outline->throughWalls);
    maskShader->SetMat4("vg_Model", it.renderer->gameObject()->transform().localToWorldMatrix());
    maskShader->SetVec4("_OutlineColor", it.outline->color.ToVec4());
    if (it.mesh->Draw()) renderer.CountDraw(static_cast<int>(it.mesh->triangleCount()));
  }
  device.SetDepthWrite(true);

  // 2. Around the mask, over the camera's picture.
  target.Bind();
  device.SetViewport(vp.x, vp.y, vp.z, vp.w);
  device.SetDepthTest(false);
  device.SetBlend(BlendMode::Alpha);
  edgeShader->Use();
  edgeShader->SetFloat("_OutlineWidth", widest);
  // The mask's pixels are the target's (it may be larger); the triangle covers the viewport:
  // map one onto the other.
  const float mw = static_cast<float>(mask_->width()), mh = static_cast<float>(mask_->height());
  edgeShader->SetVec4("_MaskRect", Vec4(static_cast<float>(vp.x) / mw, static_cast<float>(vp.y) / mh,
                                        static_cast<float>(vp.z) / mw, static_cast<float>(vp.w) / mh));
  renderer.Blit(*edgeShader, *mask_);
  device.SetBlend(BlendMode::None);
  device.SetScissorTest(false);
}

}  // namespace engine
