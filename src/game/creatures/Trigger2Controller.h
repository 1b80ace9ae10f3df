// The zone between the other two: passing it opens zones 1 and 3 again and closes itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"


class Trigger2Controller : public engine::Component {
  VG_COMPONENT(Trigger2Controller, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Trigger2Controller>& t);

  engine::Ref<engine::Collider> Trigger1;
  engine::Ref<engine::Collider> Trigger3;

  void OnTriggerEnter(engine::Collider& other) override;
};
