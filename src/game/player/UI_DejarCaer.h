// The drop button: lit while the pouch holds anything.
#pragma once

#include "game/player/UI_Boton.h"

class UI_DejarCaer : public UI_Boton {
  VG_COMPONENT(UI_DejarCaer, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_DejarCaer>& t);

 protected:
  void ReglaPorCuadro() override;
};
