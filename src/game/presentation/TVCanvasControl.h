// Lets an on-screen control (a slider) set the television look's resolution.
#pragma once

#include "game/presentation/TV_Effect.h"
#include "platform/core/Component.h"

class TVCanvasControl : public engine::Component {
  VG_COMPONENT(TVCanvasControl, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<TVCanvasControl>& t);
  engine::Ref<TV_Effect> _tv;
  void Resolution(float f);
};
