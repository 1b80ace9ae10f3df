// The hide button: lit while looking at a hiding place's entrance.
#pragma once

#include "game/player/UI_Boton.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"

class UI_Entrar : public UI_Boton {
  VG_COMPONENT(UI_Entrar, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Entrar>& t);
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<JG_Vision> vision;

  void Awake() override;

 protected:
  void ReglaPorCuadro() override;
};
