// The goat's head the chest holds; fitted into the puzzle's door it opens it.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_2_Cabra : public IT_Recogible {
  VG_COMPONENT(PZ_2_Cabra, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Cabra>&) {}

 protected:
  void Inicializar_Start() override {
    IT_Recogible::Inicializar_Start();
    VisibleParaMano = true;
  }
};
