// The safe: with the code paper among the player's slots its lid swings open and the diamond
// button inside shows; without it the safe only speaks its remark.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_1_CajaFuerte : public IT_Interactivo {
  VG_COMPONENT(PZ_1_CajaFuerte, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_CajaFuerte>& t);

  /// The lid, turned about its local vertical axis.
  engine::Ref<engine::GameObject> caja;
  engine::Ref<engine::GameObject> botonDeDiamante;
  /// The lid's open yaw, degrees.
  float _grados = -100.0f;
  float _velocidad = 2.0f;
  bool _rotado = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Update() override { VisibleParaMano = !_rotado; }

 private:
  engine::Sequence Abrir();
};
