// A shotgun cartridge: with the empty shotgun among the player's slots, the hand loads it and
// the cartridge is gone.
#pragma once

#include "game/interaction/IT_Interactivo.h"

class PZ_5_Arma;

class PZ_5_Cartucho : public IT_Interactivo {
  VG_COMPONENT(PZ_5_Cartucho, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_5_Cartucho>& t);

  /// Found in the scene when the cartridge is created if the scene names none.
  engine::Ref<PZ_5_Arma> arma;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Awake() override;
  void Update() override;
};
