// The rig of the player's opening and death: an animation camera apart from the player's own,
// its animation controller ("Inicio" at the opening, "MorirParado" at a catch) and the clock.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/Text.h"

class JG_Jugador;

class JG_AnimacionMorir : public engine::Component {
  VG_COMPONENT(JG_AnimacionMorir, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<JG_AnimacionMorir>& t);

  engine::Ref<JG_Jugador> jugador;
  /// The doll.
  engine::Ref<engine::GameObject> enemigo;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::Camera> camaraJugadorDepth;
  engine::Ref<engine::MovementStick> joystick;
  /// The camera of the opening and the death.
  engine::Ref<engine::Camera> camaraAnimacion;
  engine::Ref<engine::Animator> animator;
  /// The clock shown on waking.
  engine::Ref<engine::Text> texto;
  bool _mirando = false;
  float _fov_de_inicio = 60.0f;

  /// Switches between the animation camera and the player's cameras.
  void UsarCamaraAnimacion(bool animacion);
  /// The death sequence at a catch.
  void Reproducir();

  void Start() override;
};
