// The base of the objects the doll deals with when it reaches them (the telephone): the doll
// calls Interaccionar on arrival. The object's trigger volume, tagged "ObjetoEnemigo", meets the
// doll's body; while the object is available and not yet dealt with, that arrival counts.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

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

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void InteraccionarOp() { Interaccionar(); }
};
