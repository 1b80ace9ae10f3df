// The hand button: lit while the looked-at object can be used by hand.
#pragma once

#include "game/player/UI_Boton.h"
#include "game/player/JG_Vision.h"

class UI_Mano : public UI_Boton {
  VG_COMPONENT(UI_Mano, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Mano>& t);
  engine::Ref<JG_Vision> vision;

  void Awake() override;

 protected:
  void ReglaPorCuadro() override;
};
