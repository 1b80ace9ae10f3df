// Lets on-screen controls (sliders) set the tape look's noise, jitter, colour fringes and tear.
#pragma once

#include "game/presentation/VHS_Effect.h"
#include "platform/core/Component.h"

class VHSCanvasControl : public engine::Component {
  VG_COMPONENT(VHSCanvasControl, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<VHSCanvasControl>& t);
  engine::Ref<VHS_Effect> _vhs;
  void NoiseTexture(float f);
  void VerticalOffset(float f);
  void OffsetColor(float f);
  void OffsetDistortion(float f);
};
