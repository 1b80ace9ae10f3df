// The rig of the player's opening and death: an animation camera apart from the player's own,
// its animation controller ("Inicio" at the opening, "MorirParado" at a catch) and the clock.
// At a catch the rig turns the view toward the doll, zooms, the player is stabbed and falls, the
// screen goes black; the clock shows the hour of the night and the player wakes at the
// resurrection point, or, at the fifth catch, the death scene is loaded.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/Text.h"

class EX_CopiarTransform_Eje_Y;
class JG_Jugador;

class JG_AnimacionMorir : public engine::Component {
  VG_COMPONENT(JG_AnimacionMorir, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<JG_AnimacionMorir>& t);

  /// How fast the view turns toward the doll: the fraction of the way covered per second.
  static constexpr float velocidadMirada = 25.0f;
  /// The zoom of the catch: 90 to 45 degrees in 0.7 s, then back in 0.8 s.
  static constexpr float fovCaptura = 90.0f;
  static constexpr float fovAcercado = 45.0f;
  static constexpr float tiempoAcercar = 0.7f;
  static constexpr float tiempoAlejar = 0.8f;
  /// The black screen after the fall: gone after 1.75 s, fading out over 1.5 s.
  static constexpr float tiempoNegro = 1.75f;
  static constexpr float fundidoNegro = 1.5f;

  engine::Ref<JG_Jugador> jugador;
  /// The doll.
  engine::Ref<engine::GameObject> enemigo;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::Camera> camaraJugadorDepth;
  engine::Ref<engine::MovementStick> joystick;
  /// The camera of the opening and the death.
  engine::Ref<engine::Camera> camaraAnimacion;
  engine::Ref<EX_CopiarTransform_Eje_Y> copiarEjeY;
  engine::Ref<engine::Animator> animator;
  /// The clock shown on waking.
  engine::Ref<engine::Text> texto;
  /// The view is being turned toward the doll; a catch meanwhile starts nothing.
  bool _mirando = false;
  float _fov_de_inicio = 60.0f;
  /// A death sequence is running, from the catch until control is given back.
  bool _reproduciendo = false;

  /// Switches between the animation camera and the player's cameras.
  void UsarCamaraAnimacion(bool animacion);
  /// The death sequence at a catch; ignored while one runs.
  void Reproducir();
  void Reiniciar();
  /// The hour of the night on waking, "0N:00", then faded out.
  void Mostrar_Hora();

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Sequence Morir();
  engine::Sequence Hora();
  void Fov(float grados);
  engine::Quat _mirada{1, 0, 0, 0};
};
