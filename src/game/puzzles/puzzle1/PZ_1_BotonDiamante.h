// The diamond button the safe releases; the puzzle's cabinet door takes it.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_1_BotonDiamante : public IT_Recogible {
  VG_COMPONENT(PZ_1_BotonDiamante, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_BotonDiamante>&) {}
  void OnEnable() override { VisibleParaMano = true; }
};
