// The scene's sound bank: every clip shared by the doors, pickups, puzzles, the cat and the death
// sequence, the random clip lists, and the scene's music and ambience players.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class Sonidos : public engine::Component {
  VG_COMPONENT(Sonidos, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Sonidos>& t);

  /// The scene's bank: the latest one created.
  static inline engine::Ref<Sonidos> sonidos;

  engine::AudioClipPtr puerta_abriendose;
  engine::AudioClipPtr puerta_cerrandose;
  engine::AudioClipPtr cajon_abriendose;
  engine::AudioClipPtr metal_1;
  engine::AudioClipPtr metal_2;
  engine::AudioClipPtr suspenso_1;
  engine::AudioClipPtr voces_1;
  engine::AudioClipPtr agarrarObjeto_1;
  engine::AudioClipPtr baulAbriendose;
  engine::AudioClipPtr colocarObjeto;
  engine::AudioClipPtr abrirCajaFuerte;
  engine::AudioClipPtr autoDeJuguete;
  engine::AudioClipPtr maquina_comenzar;
  engine::AudioClipPtr maquina_ganaste;
  engine::AudioClipPtr maquina_ingresar_moneda;
  engine::AudioClipPtr maquina_loop_mover;
  engine::AudioClipPtr maquina_musica;
  engine::AudioClipPtr marcador_girar;
  engine::AudioClipPtr puerta_cerrada;
  engine::AudioClipPtr puerta_metal_abrir;
  engine::AudioClipPtr expulsar_muñeco;
  engine::AudioClipPtr escopeta_disparo;
  engine::AudioClipPtr escopeta_recarga;
  /// The trigger pulled on an empty gun.
  engine::AudioClipPtr escopeta_vacia;
  engine::AudioClipPtr abrir_puerta_pequeña_1;
  engine::AudioClipPtr acuchillar;
  engine::AudioClipPtr cuerpo_golpeando_suelo;
  engine::AudioClipPtr bajar_palanca;
  engine::AudioClipPtr cerrar_compuerta;
  engine::AudioClipPtr estas_muerto;
  engine::AudioClipPtr puerta_abriendose_y_rechinando;
  engine::AudioClipPtr puerta_cerrandose_2;
  engine::AudioClipPtr razguñada;
  engine::AudioClipPtr ronroneo;
  engine::AudioClipPtr gato_atacar;
  engine::AudioClipPtr maullido;

  /// One clip of each list is picked at random when it is played.
  std::vector<engine::AudioClipPtr> piso_cruje;
  std::vector<engine::AudioClipPtr> caida_botella;
  std::vector<engine::AudioClipPtr> caida_metal;
  /// The tapes' recordings, in tape order.
  std::vector<engine::AudioClipPtr> audios_casete;

  engine::Ref<engine::AudioSource> musicaAmbiente;
  /// The chase music's own player.
  engine::Ref<engine::AudioSource> musicaPersecucion;
  engine::Ref<engine::AudioSource> sonidoAmbiente;
  /// The catch sting.
  engine::Ref<engine::AudioSource> sonidoFinal;
  engine::Ref<engine::AudioSource> vocesAmbiente;

  /// A clip of `lista` picked uniformly; null for an empty list (logged, naming the bank's object).
  engine::AudioClipPtr Aleatorio(const std::vector<engine::AudioClipPtr>& lista) const;

  void Awake() override;
};
