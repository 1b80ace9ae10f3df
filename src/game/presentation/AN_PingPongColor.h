// Makes a material blink red: its opacity rises from 0 to 1 over a second and falls back over
// the next, on the game clock.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AN_PingPongColor : public engine::Component {
  VG_COMPONENT(AN_PingPongColor, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<AN_PingPongColor>& t);

  /// A shared material's name; empty: the material of this object's renderer.
  std::string material;

  /// The opacity at `segundos` of the game clock.
  static float Opacidad(double segundos);

  void Update() override;
};
