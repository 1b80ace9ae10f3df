// A bat that hangs asleep until the player comes near, then flies to its first waypoint and
// wanders between waypoints drawn at random, screeching at a player it sees close by and telling
// the doll where they are.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class EN_Enemigo;
class JG_Jugador;
class Mu_Chillidos;

class Murcielago : public engine::Component {
  VG_COMPONENT(Murcielago, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Murcielago>& t);

  static constexpr float distanciaVision = 4.0f;
  /// How much higher the bat flies over the stretch between the two bounds.
  static constexpr float elevacion = 0.5f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  std::vector<engine::Ref<engine::GameObject>> posiciones;
  /// Bounds on x of the stretch flown higher: item 0 the lower, item 1 the upper.
  std::vector<engine::Ref<engine::GameObject>> posicionesEvitar;
  engine::Ref<engine::GameObject> posicionInicialMurcielago;
  engine::Ref<Mu_Chillidos> chillidos;
  engine::Ref<engine::Animator> animator;
  int32_t layer = -1;
  int32_t speed = 3;
  int32_t index = 0, indexOld = 0;
  engine::Vec3 directionUnitVector{0, 0, 0};
  engine::Vec3 directionUnitVectorAlaPosicionCERO{0, 0, 0};
  engine::Ref<engine::GameObject> origin, destin;
  bool yaSeAlcanzoDestino = true;
  bool entrando = false;
  bool yaPuedeVolar = false;
  bool murciDespierto = false;
  bool sinVoz = true;
  engine::Vec3 posI{0, 0, 0}, posF{0, 0, 0};
  /// Times the bat told the doll, for scripts and tests.
  int32_t _avisos = 0;

  void ComprobarVision();
  void hacerVolarAlMurcielago();
  engine::Vec3 ObtenerVectorUnitarioDeDireccion(int32_t desde, int32_t hasta) const;
  void Mover(engine::Vec3 direccion);
  void Rotar();
  void MoverAlaPosicionCERO(engine::Vec3 direccion);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
