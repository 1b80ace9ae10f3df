// An arcade machine that gives a coin each time it is used, shaking while it works.
#pragma once

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Sequence.h"

class PZ_3_Maquina_Moneda : public IT_Interactivo {
  VG_COMPONENT(PZ_3_Maquina_Moneda, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Maquina_Moneda>& t);

  /// Where the coin appears, in the machine's own space.
  engine::Vec3 posicionMoneda{0, -0.16f, -0.75f};
  float fuerza = 2.0f;
  /// Shake amplitude, degrees.
  float movimiento = 0.75f;
  bool _enProceso = false;
  engine::SequenceHandle lanzarMoneda;
  /// The coin copied for each coin given.
  engine::Ref<engine::GameObject> moneda;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void OnEnable() override { VisibleParaMano = true; }

 private:
  engine::Sequence LanzarMoneda();
};
