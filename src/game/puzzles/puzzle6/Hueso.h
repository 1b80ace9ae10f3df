// The bone under the grave's slab, to be laid in the sarcophagus; let go where no one can reach
// it, it goes back to the grave.
#pragma once

#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_Recuperable.h"

class Hueso : public IT_Recogible {
  VG_COMPONENT(Hueso, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<Hueso>& t);
  /// Set by the first take and never cleared (nothing reads it); not the pickup's in-hand flag.
  bool _recodigo = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Update() override { recuperable_.Vigilar(*this); }

 protected:
  void Inicializar_Start() override;

 private:
  PZ_Recuperable recuperable_;
};
