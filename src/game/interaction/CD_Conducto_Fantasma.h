// The inside of a duct: while the player is in it, the doll has lost track of them.
#pragma once

#include "platform/core/Component.h"

class EN_Enemigo;

class CD_Conducto_Fantasma : public engine::Component {
  VG_COMPONENT(CD_Conducto_Fantasma, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CD_Conducto_Fantasma>& t);

  /// The doll; found in the scene when the zone is created if the scene names none.
  engine::Ref<EN_Enemigo> enemigo;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override { Perder(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Perder(other, false); }

 private:
  void Perder(engine::Collider& other, bool perder);
};
