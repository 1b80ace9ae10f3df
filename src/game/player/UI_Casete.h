// The tape button: lit while the pouch holds a tape.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Casete : public UI_Boton {
  VG_COMPONENT(UI_Casete, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Casete>& t);

 protected:
  void ReglaPorCuadro() override;
};
