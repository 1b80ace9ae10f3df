// An arrow button of the drone or the claw machine: always lit while shown; its action is set in the scene.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Indicador : public UI_Boton {
  VG_COMPONENT(UI_Indicador, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Indicador>& t);

 protected:
  void ReglaAlMostrarse() override;
};
