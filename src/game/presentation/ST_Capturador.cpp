/*
 * Routes a camera into a named buffer and hands that buffer to an on-screen image. Awake fixes the
 * size and the buffer's name, Update creates the buffer on demand and connects both ends, and
 * OnDisable undoes it; after a re-enable the next Update builds it anew.
 */
#include "game/presentation/ST_Capturador.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiModule.h"

void ST_Capturador::Reflect(engine::TypeBuilder<ST_Capturador>& t) {
  t.Field("camara", &ST_Capturador::camara)
      .Field("imagen", &ST_Capturador::imagen)
      .Field("ancho", &ST_Capturador::ancho)
      .Field("alto", &ST_Capturador::alto);
}
VG_REGISTER_COMPONENT(ST_Capturador);

void ST_Capturador::Awake() {
  // The component's id keeps two capturers from sharing a buffer: index 12, generation 3 gives
  // "ST_Capturador/12.3".
  nombreBuffer_ = "ST_Capturador/" + std::to_string(Id().index) + "." + std::to_string(Id().generation);
  engine::Renderer* renderer = engine::Renderer::Current();
  if (renderer && renderer->active()) {
    ancho = renderer->width();
    alto = renderer->height();
    return;
  }
  // Without a picture on screen the interface's screen size stands in (headless runs).
  engine::Engine* e = engine::Engine::Current();
  engine::UiModule* ui = e ? e->FindModule<engine::UiModule>() : nullptr;
  const engine::Vec2 size = ui ? ui->screenSize() : engine::Vec2(1280, 720);
  ancho = static_cast<int32_t>(size.x);
  alto = static_cast<int32_t>(size.y);
}

void ST_Capturador::Update() {
  engine::Camera* cam = camara.Get();
  engine::UiImage* img = imagen.Get();
  if (!cam || !img) return;
  // A zero or negative size becomes one pixel, so the buffer is not requested without an area.
  const int w = std::max(1, static_cast<int>(ancho)), h = std::max(1, static_cast<int>(alto));
  if (!buffer_ || buffer_->width() != w || buffer_->height() != h)
    buffer_ = engine::RenderTexture::Get(nombreBuffer_, w, h, true);
  cam->targetWidth = w;
  cam->targetHeight = h;
  cam->targetTexture = nombreBuffer_;
  img->SetTexture(buffer_);
}

void ST_Capturador::OnDisable() {
  if (!buffer_) return;
  // Camera and image are released only if they still use this buffer, so a target set by someone
  // else since then is left alone.
  if (engine::Camera* cam = camara.Get(); cam && cam->targetTexture == nombreBuffer_) cam->targetTexture.clear();
  if (engine::UiImage* img = imagen.Get(); img && img->texture() == buffer_) img->SetTexture(nullptr);
  buffer_.reset();
  engine::RenderTexture::Forget(nombreBuffer_);
}
