// The paper with the safe's code: known by its class, it stays in the hand after use.
#pragma once

#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_Ayudas.h"

class PZ_1_Codigo : public IT_Recogible {
  VG_COMPONENT(PZ_1_Codigo, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_Codigo>&) {}

 protected:
  void Inicializar_Start() override {
    IT_Recogible::Inicializar_Start();
    VisibleParaMano = true;
    pz::Nombrar(*this, "Código", "Code");
  }
};
