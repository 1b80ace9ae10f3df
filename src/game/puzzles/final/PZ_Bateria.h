// The lever's battery, found on one of its spots in the grounds.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_Bateria : public IT_Recogible {
  VG_COMPONENT(PZ_Bateria, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_Bateria>&) {}
  void OnEnable() override { VisibleParaMano = true; }
};
