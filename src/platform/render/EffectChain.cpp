/*
 * Holds up to two buffers per camera and passes its picture through the enabled effects in
 * component order. DrawBuffer has to be called before Run, because the picture drawn there is the
 * first effect's source. Between effects the picture swaps between the draw buffer and a second
 * one, and the last effect writes to the target.
 */
#include "platform/render/EffectChain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/PictureEffect.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace engine {

bool EffectChain::HasEffects(const Camera& cam) {
  for (PictureEffect* e : cam.gameObject()->GetComponents<PictureEffect>())
    if (e->isActiveAndEnabled()) return true;
  return false;
}

RenderTexture& EffectChain::DrawBuffer(const Camera& cam, int w, int h) {
  Buffers& b = buffers_[&cam];
  if (!b.draw) b.draw = std::make_shared<RenderTexture>(w, h);
  b.draw->Resize(w, h);
  return *b.draw;
}

void EffectChain::ForgetMissingCameras() {
  // Camera::All lists enabled cameras only, so a camera that is switched off loses its buffers too
  // and gets new ones at its next DrawBuffer.
  std::erase_if(buffers_, [](auto& kv) {
    return std::find(Camera::All().begin(), Camera::All().end(), kv.first) == Camera::All().end();
  });
}

void EffectChain::Run(Renderer& renderer, const Camera& cam, RenderTexture& target, int vx, int vy, int vw, int vh) {
  std::vector<PictureEffect*> effects;
  for (PictureEffect* e : cam.gameObject()->GetComponents<PictureEffect>())
    if (e->isActiveAndEnabled()) effects.push_back(e);
  Buffers& buffers = buffers_[&cam];
  RenderTexture* src = buffers.draw.get();
  // No draw buffer means DrawBuffer was not called for this camera, so there is no picture to work
  // on.
  if (!src) return;
  RenderDevice& device = *Gpu::Device();
  device.SetDepthTest(false);
  device.SetCulling(false);
  device.SetBlend(BlendMode::None);
  for (size_t i = 0; i < effects.size(); ++i) {
    PictureEffect* e = effects[i];
    try {
      e->PrepareMaterial();
    } catch (const std::exception& ex) {
      LogRenderErrorOnce("Renderer: picture effect on '" + e->gameObject()->Path() + "' failed: " + ex.what());
    }
    RenderTexture* dst;
    if (i + 1 == effects.size()) {
      dst = &target;
      dst->Bind();
      // The target may be larger than this camera's share, so the last pass is confined to its
      // rectangle.
      device.SetViewport(vx, vy, vw, vh);
    } else {
      // A pass must not write the texture it reads, so the destination is whichever buffer is not
      // the source. With three effects: draw to ping, ping to draw, draw to target. The second
      // buffer is made only once a camera has two effects.
      dst = src == buffers.draw.get() ? nullptr : buffers.draw.get();
      if (!dst) {
        if (!buffers.ping) buffers.ping = std::make_shared<RenderTexture>(vw, vh);
        buffers.ping->Resize(vw, vh);
        dst = buffers.ping.get();
      }
      dst->Bind();
    }
    Shader* shader = e->material().ResolvedShader();
    if (!shader) continue;
    shader->Use();
    shader->SetVec4("vg_Time", Vec4(static_cast<float>(Time::time()), static_cast<float>(Time::time() / 20.0),
                                    std::sin(static_cast<float>(Time::time())), Time::deltaTime()));
    e->material().Apply(*shader);
    renderer.Blit(*shader, *src);
    src = dst;
  }
}

}  // namespace engine
