// The zone on the way back in: it stops the path-following bat and closes itself and zone 3
// until the player has passed zone 2.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

class Follower;

class Trigger1Controller : public engine::Component {
  VG_COMPONENT(Trigger1Controller, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Trigger1Controller>& t);

  engine::Ref<Follower> murcielago;
  engine::Ref<engine::Collider> Trigger3;
  engine::Ref<engine::Collider> Trigger2;

  void OnTriggerEnter(engine::Collider& other) override;
};
