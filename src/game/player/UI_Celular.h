// The call button: lit while the pouch holds the phone and it has not called yet.
#pragma once

#include "game/player/UI_Boton.h"

class UI_Celular : public UI_Boton {
  VG_COMPONENT(UI_Celular, UI_Boton)
 public:
  static void Reflect(engine::TypeBuilder<UI_Celular>& t);
  /// The phone whose call this button makes.
  engine::Ref<IT_Interactivo> celular;

 protected:
  void ReglaPorCuadro() override;
};
