// Turns the doll's eyes towards what they should stare at.
#pragma once

#include "platform/core/Component.h"

class EN_Ojos : public engine::Component {
  VG_COMPONENT(EN_Ojos, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Ojos>& t);
  engine::Ref<engine::GameObject> mirada;
  void LateUpdate() override;
};
