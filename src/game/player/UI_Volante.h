// The steering-wheel button: lit while looking at the drone.
#pragma once

#include "game/player/UI_Boton.h"
#include "game/player/JG_Vision.h"

class UI_Volante : public UI_Boton {
  VG_COMPONENT(UI_Volante, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Volante>& t);
  engine::Ref<JG_Vision> vision;

  void Awake() override;

 protected:
  void ReglaPorCuadro() override;
};
