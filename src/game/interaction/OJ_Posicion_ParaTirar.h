// A spot where a piece of throwable clutter may start; it carries nothing but its place.
#pragma once

#include "platform/core/Component.h"

class OJ_Posicion_ParaTirar : public engine::Component {
  VG_COMPONENT(OJ_Posicion_ParaTirar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<OJ_Posicion_ParaTirar>&) {}
};
