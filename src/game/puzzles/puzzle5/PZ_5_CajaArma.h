// The gun case: with the drone's key among the player's slots its lid swings open and shows the
// shotgun; without it the case only speaks its remark.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_5_CajaArma : public IT_Interactivo {
  VG_COMPONENT(PZ_5_CajaArma, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_5_CajaArma>& t);

  /// Seconds the lid takes to open.
  static constexpr float tiempoRotacion = 5.0f;
  /// The open lid's angle about its local x, degrees.
  static constexpr float gradosAbierta = -105.0f;

  /// Hidden until the case opens.
  engine::Ref<engine::GameObject> escopeta;
  /// The lid, turned about its hinge (its local x).
  engine::Ref<engine::GameObject> tapa;
  bool _abierta = false;
  std::string observacion;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Start() override { VisibleParaMano = true; }

 private:
  engine::Sequence AbrirTapa();
};
