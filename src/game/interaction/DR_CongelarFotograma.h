// The drone camera's stutter: now and then the picture freezes on its last frame for a moment
// (the camera clears nothing and draws nothing), then runs again, over and over while it is on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureEffect.h"

class DR_CongelarFotograma : public engine::Component {
  VG_COMPONENT(DR_CongelarFotograma, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DR_CongelarFotograma>& t);

  engine::Ref<engine::Camera> camara;
  /// The picture effect of the same camera, taken when created.
  engine::Ref<engine::PictureEffect> efecto;
  /// The longest freeze, and how long the picture runs between freezes, seconds.
  float tiempoMaximoVariacion = 0.35f;
  /// The camera's own settings, saved each time it is switched on.
  engine::CameraClear clearFlags = engine::CameraClear::Color;
  int32_t cullingMask = -1;
  engine::SequenceHandle congelarFotograma;
  /// The picture is frozen now.
  bool _congelado = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence Congelar();
  void Restaurar();
};
