// A coin from the arcade machines: one play of the claw machine.
#pragma once

#include <string>

#include "game/interaction/IT_Recogible.h"

class PZ_3_Moneda : public IT_Recogible {
  VG_COMPONENT(PZ_3_Moneda, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Moneda>& t);
  std::string lang;

 protected:
  void Inicializar_Start() override;
};
