// A volume that starts the doll's patrol early when the player walks into it.
#pragma once

#include "platform/core/Component.h"

class EN_Enemigo;

class ForzarPatrulla : public engine::Component {
  VG_COMPONENT(ForzarPatrulla, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ForzarPatrulla>& t);
  engine::Ref<EN_Enemigo> enemigo;
  void OnTriggerEnter(engine::Collider& other) override;
};
