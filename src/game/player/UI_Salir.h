// The leave button of the drone, the claw machine and the hiding places: always lit while shown.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Salir : public UI_Boton {
  VG_COMPONENT(UI_Salir, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Salir>& t);

 protected:
  void ReglaAlMostrarse() override;
};
