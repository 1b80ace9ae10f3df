// The claw button of the claw machine: always lit while shown.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Gancho : public UI_Boton {
  VG_COMPONENT(UI_Gancho, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Gancho>& t);

 protected:
  void ReglaAlMostrarse() override;
};
