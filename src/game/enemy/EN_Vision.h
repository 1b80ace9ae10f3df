// What the doll sees: once a frame, whether the player is in its field of view with a clear
// line from its eyes to the player's chest, whether it has just lost them (and where), and
// whether the player is within a clear straight line for a catch.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class EN_Enemigo;
class JG_Jugador;

class EN_Vision : public engine::Component {
  VG_COMPONENT(EN_Vision, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Vision>& t);

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::GameObject> ojos;
  engine::Ref<engine::GameObject> pechoJugador;
  /// Half-angle of the field of view about the vertical axis, degrees.
  float gradosDeVision = 120.0f;
  bool _perdidoDeVista = true;
  bool _jamasLoHaVisto = true;
  bool _ignorarJugador = true;
  /// Set while the player crawls through a duct.
  bool _perderDeVista = false;
  /// The physics layers the line of sight can hit.
  int32_t layer = -1;

  bool JugadorEnVista = false;
  bool JugadorPerdido = false;
  bool JugadorDisponible = false;
  engine::Ref<engine::GameObject> ObjetivoEnVista;
  std::optional<engine::Vec3> ObjetivoPerdido;
  engine::Vec3 posI{0, 0, 0};
  engine::Vec3 posF{0, 0, 0};

  void CalcularVision();
  bool EnRangoDeVision() const;
  /// The doll reached the place where it lost the player: forget it.
  void ObjetivoAlcanzado();

  void Update() override { CalcularVision(); }
};
