// The player's gaze: on every frame, the interactive object under the centre of the view, and
// its name on screen.
#pragma once

#include <cstdint>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class JG_Jugador;

class JG_Vision : public engine::Component {
  VG_COMPONENT(JG_Vision, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<JG_Vision>& t);

  engine::Ref<JG_Jugador> jugador;
  /// Length of the gaze ray, metres.
  float distanciaMaxima = 2.5f;
  /// Layers the gaze ray sees, trigger volumes on them included.
  int32_t layerMask = -1;
  /// The object under the gaze, or none.
  engine::Ref<IT_Interactivo> ElementoEnVista;
  /// Shows the looked-at object's name.
  engine::Ref<engine::Text> TextoNombre;

  /// Casts the gaze from `t` along its forward direction.
  void ActualizarVision(engine::Transform& t);

  void Update() override { ActualizarVision(transform()); }
};
