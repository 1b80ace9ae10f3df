// Eases the opacity of an interface image towards a value, keeping its colour.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/UiImage.h"

class UI_Animaciones : public engine::Component {
  VG_COMPONENT(UI_Animaciones, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Animaciones>& t);

  /// Set in the game scene's copy.
  bool escenaJuego = false;
  /// The running easing; a new one stops it.
  engine::SequenceHandle alfaInterpolacion;

  /// Each frame moves the opacity of `imagen` towards `transparencia` by the factor
  /// `velocidad` x frame time; within 0.05 of it the opacity is set exactly and the easing ends.
  void Efecto_Alfa_Interpolacion(engine::Ref<engine::UiImage> imagen, float transparencia, float velocidad);

 private:
  engine::Sequence Interpolar(engine::Ref<engine::UiImage> imagen, float transparencia, float velocidad);
};
