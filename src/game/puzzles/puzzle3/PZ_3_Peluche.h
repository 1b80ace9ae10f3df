// A plush toy of the claw machine; one of them, drawn when the scene starts, is the wished one.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_3_Peluche : public IT_Recogible {
  VG_COMPONENT(PZ_3_Peluche, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Peluche>& t);
  bool Seleccionado = false;
  /// Where it sits inside the scanner, on the turntable.
  engine::Vec3 posicionEnCaja{0, 0, 0};

 protected:
  void Inicializar_Start() override {
    IT_Recogible::Inicializar_Start();
    VisibleParaMano = true;
  }
};
