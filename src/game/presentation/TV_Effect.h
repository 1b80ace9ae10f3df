// The old-television look of a camera: scan lines of a given hardness over a coarser picture.
#pragma once

#include "platform/render/PictureEffect.h"

class TV_Effect : public engine::PictureEffect {
  VG_COMPONENT(TV_Effect, engine::PictureEffect)
 public:
  static void Reflect(engine::TypeBuilder<TV_Effect>& t);

  /// Scan-line hardness and the picture's resolution scale.
  float _hardScan = -8.0f;
  float _resolution = 1.0f;

  void PrepareMaterial() override;
};
