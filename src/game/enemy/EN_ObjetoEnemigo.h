// The base of the objects the doll deals with when it reaches them (the telephone): the doll
// calls Interaccionar on arrival.
#pragma once

#include "platform/core/Component.h"

class EN_ObjetoEnemigo : public engine::Component {
  VG_COMPONENT(EN_ObjetoEnemigo, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_ObjetoEnemigo>& t);

  /// The doll has dealt with the object.
  bool Utilizado = false;
  /// The doll may act on the object now.
  bool Disponible = false;

  /// What the doll does to the object on reaching it; nothing here.
  virtual void Interaccionar() {}

 private:
  void InteraccionarOp() { Interaccionar(); }
};
