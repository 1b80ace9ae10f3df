// Shows what a camera sees on an on-screen picture, at the size of the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"

namespace engine {
class RenderTexture;
}

/// The camera draws into a picture buffer of `ancho` x `alto` pixels that `imagen` shows. The
/// buffer lives while the component is shown, so between frames the picture keeps the last
/// view; hiding the component gives the camera back to the screen and frees the buffer.
class ST_Capturador : public engine::Component {
  VG_COMPONENT(ST_Capturador, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ST_Capturador>& t);

  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::UiImage> imagen;
  /// The screen's size in pixels when the component was created.
  int32_t ancho = 0;
  int32_t alto = 0;

  /// The name of the picture buffer the camera draws into.
  const std::string& NombreDelBuffer() const { return nombreBuffer_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::string nombreBuffer_;
  std::shared_ptr<engine::RenderTexture> buffer_;
};
