// The shoot button: lit while the pouch holds the loaded shotgun.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Disparar : public UI_Boton {
  VG_COMPONENT(UI_Disparar, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Disparar>& t);

 protected:
  void ReglaPorCuadro() override;
};
