// The cross button: lit while looking at a mirror that waits for the cross in the hand.
#pragma once

#include "game/player/UI_Boton.h"
#include "game/player/JG_Vision.h"

class UI_Cruz : public UI_Boton {
  VG_COMPONENT(UI_Cruz, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Cruz>& t);
  engine::Ref<JG_Vision> vision;

  void Awake() override;

 protected:
  void ReglaPorCuadro() override;
};
