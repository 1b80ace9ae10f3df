// The shed's key: it turns slowly in the air on its spot in the grounds until it is first taken.
#pragma once

#include "game/interaction/IT_Recogible.h"

class Llave_Cobertizo : public IT_Recogible {
  VG_COMPONENT(Llave_Cobertizo, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<Llave_Cobertizo>& t);
  /// Degrees a second about the world's vertical.
  static constexpr float velocidadRotacion = 80.0f;
  /// Set by the first take and never cleared; the pickup's own in-hand flag of the same name
  /// (IT_Recogible::_recodigo) is another thing.
  bool _recodigo = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Update() override;

 protected:
  void Inicializar_Start() override;
};
