// The worn-tape look of a camera: a noise picture over it, colour fringes, a horizontal tear and
// a picture that jitters up and down (and now and then jumps), with scan lines if asked.
#pragma once

#include <string>

#include "platform/render/PictureEffect.h"

class VHS_Effect : public engine::PictureEffect {
  VG_COMPONENT(VHS_Effect, engine::PictureEffect)
 public:
  static void Reflect(engine::TypeBuilder<VHS_Effect>& t);

  /// The noise picture (a texture name).
  std::string _VHSNoise;
  float _textureIntensity = 0.713f;
  float _verticalOffset = 0.076f;
  float offsetColor = 0.0108f;
  float _OffsetDistortion = 1210.0f;
  bool _scan = false;
  float _adjustLines = 2.0f;
  engine::Color _scanLinesColor{0, 0, 0, 0.5f};

  void Start() override;
  void PrepareMaterial() override;
};
