// The zone on the way out: it wakes the path-following bat and closes itself and zone 1 until
// the player has passed zone 2.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

class Follower;

class Trigger3Controller : public engine::Component {
  VG_COMPONENT(Trigger3Controller, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Trigger3Controller>& t);

  engine::Ref<Follower> murcielago;
  engine::Ref<engine::Collider> Trigger1;
  engine::Ref<engine::Collider> Trigger2;

  void OnTriggerEnter(engine::Collider& other) override;
};
