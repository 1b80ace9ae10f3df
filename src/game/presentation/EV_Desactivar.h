// Hides its own object; an animation calls it on its last frame.
#pragma once

#include "platform/core/Component.h"

class EV_Desactivar : public engine::Component {
  VG_COMPONENT(EV_Desactivar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EV_Desactivar>& t);

  void Desactivarse();
};
