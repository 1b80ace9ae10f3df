// The player's own state and reactions: the opening of each game, being caught and waking up,
// hiding, the move through a duct, the two player powers and the play-time clock.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/IN_IPoder.h"
#include "game/interaction/IT_Remarcar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/render/Camera.h"

class EN_Enemigo;
class JG_AnimacionMorir;
class JG_Brazo;
class JG_Vision;

class JG_Jugador : public engine::Component, public IN_IPoder {
  VG_COMPONENT(JG_Jugador, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<JG_Jugador>& t);

  /// Powers of the chest that act on the player.
  static constexpr int32_t poderOutline = 7;
  static constexpr int32_t poderVelocidad = 8;
  /// How long either power lasts, seconds.
  static constexpr float duracionPoder = 120.0f;

  engine::Ref<JG_Vision> vision;
  engine::Ref<JG_Brazo> brazo;
  engine::Ref<JG_AnimacionMorir> jugadorAnimacionMorir;
  /// The doll; found in the scene when it starts if the scene names none.
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::FirstPersonController> fp_Controller;
  engine::Ref<engine::FirstPersonLook> fp_CameraLook;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListener;
  /// Enabled, the doll's paths walk around the player.
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
  /// Sounds heard from the player (the tapes).
  engine::Ref<engine::AudioSource> audioJugador;
  /// Where the player wakes after a catch.
  engine::Ref<engine::GameObject> puntoResucitacion;
  /// Plays "Despertar" on waking.
  engine::Ref<engine::Animator> camaraAnimator;
  /// Draws the outlined key objects while the outline power runs.
  engine::Ref<engine::Camera> camaraOutline;
  std::vector<engine::Ref<IT_Remarcar>> objetosParaDestacar;

  /// The player has woken after a catch and may move again.
  bool Reactivado = true;
  /// The doll, the cats and the bat ignore a hidden player.
  bool Escondido = false;
  float superVelocidad_velocidadCaminar = 3.75f;
  float superVelocidad_velocidadAgachado = 1.8f;
  bool SuperVelocidad_Activado = false;
  /// Seconds since the game scene started.
  float tiempoDeJuego = 0;
  /// A duct move is running.
  bool _recolocando = false;

  void Inicializar();
  void CerrarPuerta();
  void CambiarCamara();
  void InicializarPoderes();
  void Activar_Poder(int32_t poder) override;
  void DesactivarPoder(int32_t poder);
  /// The doll caught the player.
  void Es_Atacado();
  void BloquearMovimiento();
  void DesbloquearMovimiento();
  void ActivarCamara();
  void DesactivarCamara();
  void Obstaculo(bool estado);
  /// After a catch: to the resurrection point, standing, waking up.
  void Recolocar_Y_Despertar();
  void Reactivar() { Reactivado = true; }
  /// Moves the player out through a duct; ignored while a move runs.
  void Recolocar_Conducto(engine::Transform* origen, engine::Transform* final);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Poder(int32_t poder);
  engine::Sequence Conducto(engine::Ref<engine::GameObject> origen, engine::Ref<engine::GameObject> final);
  engine::Camera* CamaraAnimacion() const;
};
