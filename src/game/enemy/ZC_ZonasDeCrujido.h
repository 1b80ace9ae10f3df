// Switches every creaking floor of the house on at the three hardest difficulties, off below.
#pragma once

#include "platform/core/Component.h"

class ZC_ZonasDeCrujido : public engine::Component {
  VG_COMPONENT(ZC_ZonasDeCrujido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ZC_ZonasDeCrujido>& t);
  engine::Ref<engine::GameObject> zonas;
  void Start() override;
};
