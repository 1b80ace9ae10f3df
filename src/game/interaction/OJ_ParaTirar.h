// Throwable clutter (bottles, vases, plates): a pickup that starts on a random clutter spot.
#pragma once

#include "game/interaction/IT_Recogible.h"

class OJ_ParaTirar : public IT_Recogible {
  VG_COMPONENT(OJ_ParaTirar, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<OJ_ParaTirar>&) {}

  void OnEnable() override { VisibleParaMano = true; }

 protected:
  void Inicializar_Start() override;
};
