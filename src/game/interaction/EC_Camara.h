// The camera inside a hiding place: the only thing the player moves while hidden, turned by the
// look pad (or the mouse) within its yaw and pitch limits. It takes over from the player's camera
// and listener while its object is active, and hands them back when the object goes inactive.
#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"

class JG_Jugador;
class JG_Vision;

class EC_Camara : public engine::Component {
  VG_COMPONENT(EC_Camara, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EC_Camara>& t);

  static constexpr float sinLimite = std::numeric_limits<float>::infinity();

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<JG_Vision> vision;
  engine::Ref<engine::Camera> camara;
  /// The look angles on entering, degrees: x the pitch (positive looks down), y the yaw.
  engine::Vec2 _rotacionInicial{0, 0};
  engine::Vec2 _mirarA{0, 0};
  float _sensibilidad = 10;
  float _inputX = 0, _inputY = 0;
  bool _activado = false;
  /// Yaw and pitch, degrees; positive pitch looks up.
  float rotacionX = 0, rotacionY = 0;
  float sensibilidad = 10;
  /// Limits in degrees; a pair holding positive infinity leaves that axis free.
  float minimoX = -60, maximoX = 60;
  float minimoY = -30, maximoY = 30;
  float suavidad = 12;

  void Activar();
  void Desactivar();

  void Awake() override;
  void OnEnable() override { Activar(); }
  void OnDisable() override { Desactivar(); }
  void Update() override;
};
