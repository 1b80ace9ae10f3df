// The toy drone: a pickup that can also be flown by remote control. While it flies the player
// stands still and sees through its camera, the buttons become throttle, brake, left, right and
// exit, and the drone skims the floor under physics: thrust and drag along its heading, a low
// hover, and a knock back off whatever it flies into. Its magnet carries the gun case's key.
#pragma once

#include <cstdint>

#include "game/enemy/IN_IDron.h"
#include "game/interaction/IT_Recogible.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"

class DR_Iman;

class DR_Dron : public IT_Recogible, public IN_IDron {
  VG_COMPONENT(DR_Dron, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<DR_Dron>& t);

  /// The motor's volume while throttling.
  static constexpr float volumenMotor = 0.6f;
  /// Bits of `constraints`: position frozen on x, y, z, then rotation frozen on x, y, z.
  static constexpr int32_t congelarPosicionX = 2, congelarPosicionY = 4, congelarPosicionZ = 8;
  static constexpr int32_t congelarRotacionX = 16, congelarRotacionY = 32, congelarRotacionZ = 64;

  /// The drone's camera object, active only while flying.
  engine::Ref<engine::GameObject> camara;
  /// The motor's looping sound.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<DR_Iman> iman;
  /// The interference drawn over the drone's picture while flying.
  engine::Ref<engine::GameObject> canvasInterferencia;
  /// Top forward speed, metres per second.
  float velocidad = 1.6f;
  /// Top turn rate, radians per second.
  float torque = 1.8f;
  /// Responsiveness of speed and turning, 0 to 100.
  float s_Velocidad = 8.0f;
  float s_Rotacion = 12.0f;
  /// Height of the hover above the floor beneath, metres, and the bob about it.
  float alturaVuelo = 0.1f;
  float oscilacionVuelo = 0.015f;
  /// Share of its speed the drone keeps, backwards, when it flies into something.
  float rebote = 0.4f;
  /// The box the drone may fly in (world space); at its faces it stops.
  engine::Vec3 limiteMinimo{-1000, -1000, -1000};
  engine::Vec3 limiteMaximo{1000, 1000, 1000};

  bool _bloquearRotacion = false;
  float _Velocidad = 0;
  float _Rotacion = 0;
  float _volumenFinal = volumenMotor;
  /// Being flown.
  bool Usando = false;
  int32_t inputX = 0;
  int32_t inputY = 0;
  /// The body's constraints as authored.
  int32_t constraints = 0;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Manejar();
  void DejarDeManejar();
  bool Consultar_Usando() const override { return Usando; }

  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void Inicializar_Start() override;

 private:
  void AplicarRestricciones(int32_t restricciones);
  int32_t LeerRestricciones() const;
  /// The hover's vertical speed: towards the hover height over the floor below.
  float VelocidadVertical() const;
  void DentroDeLimites();
  float tiempoVuelo_ = 0;
};
