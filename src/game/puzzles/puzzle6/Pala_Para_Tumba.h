// The shovel in the shed: held, it opens the grave; it is not used up.
#pragma once

#include "game/interaction/IT_Recogible.h"

class Pala_Para_Tumba : public IT_Recogible {
  VG_COMPONENT(Pala_Para_Tumba, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<Pala_Para_Tumba>& t);
  /// Set by the first take and never cleared (nothing reads it); not the pickup's in-hand flag.
  bool _recodigo = false;

  void Interaccionar(Acciones accion, bool seSolto) override;

 protected:
  void Inicializar_Start() override;
};
