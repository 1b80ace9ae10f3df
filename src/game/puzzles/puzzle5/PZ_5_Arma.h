// The shotgun: a pickup that, loaded with a cartridge, fires once along the centre of the
// player's view. The shot breaks the padlock, knocks the doll down when it meets one of its
// bones and kills a cat; without a cartridge the trigger only clicks.
#pragma once

#include <string>

#include "game/interaction/IT_Recogible.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Sequence.h"

class PZ_5_Arma : public IT_Recogible {
  VG_COMPONENT(PZ_5_Arma, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_5_Arma>& t);

  /// How far the shot reaches, metres.
  static constexpr float alcance = 100.0f;
  /// How far the spring pulls a bone past where the shot met it, metres.
  static constexpr float fuerzaHueso = 3.0f;
  /// Seconds the muzzle flash shows.
  static constexpr float duracionDestello = 0.06f;
  /// How far ahead of the eye the flash bursts, metres.
  static constexpr float distanciaDestello = 0.8f;

  bool Cargada = false;
  /// The player's camera: shots start there and go along its view.
  engine::Ref<engine::GameObject> camaraJugador;
  /// The doll, whose knock-down a shot at a bone sets off.
  engine::Ref<engine::GameObject> enemigoRagdoll;
  engine::Ref<engine::AudioSource> audioSource;
  /// The muzzle flash (a light and its glow), shown for a moment at each shot.
  engine::Ref<engine::GameObject> destello;
  /// Shots fired, and what the last one met (its object's path, empty for nothing).
  int32_t _disparos = 0;
  std::string _ultimoImpacto;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Recoger(std::string ObjetoBrazo) override;
  void Disparar();

 protected:
  void Inicializar_Awake() override;

 private:
  void DerribarMuñeco();
  engine::Sequence Destello();
};
