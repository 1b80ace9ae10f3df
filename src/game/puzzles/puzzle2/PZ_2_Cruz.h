// A cross of the invocation: raised to its own mirror it makes the mirror answer.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_2_Cruz : public IT_Recogible {
  VG_COMPONENT(PZ_2_Cruz, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Cruz>&) {}

 protected:
  void Inicializar_Start() override {
    IT_Recogible::Inicializar_Start();
    VisibleParaMano = true;
  }
};
