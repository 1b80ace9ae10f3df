// The pool of positional one-shot players: any part of the house plays a clip at a point
// through it, and a sound is dropped while every player is busy.
#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ST_Audio : public engine::Component {
  VG_COMPONENT(ST_Audio, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ST_Audio>& t);

  /// The scene's pool: the latest one created.
  static inline engine::Ref<ST_Audio> audio;
  /// How many sounds can be heard at once through the pool.
  static constexpr int cantidadAudios = 10;
  /// Beyond this many units from the listener a pooled sound is silent.
  static constexpr float distanciaMaxima = 7.0f;

  /// The pooled players, each on its own child of `contenedor`; made when the pool is created.
  std::array<engine::Ref<engine::AudioSource>, cantidadAudios> audioSources;
  /// The holder object "Contenedor".
  engine::Ref<engine::GameObject> contenedor;

  /// Plays `audioClip` once at `posicion` through `audioMixerGroup`, on the first idle player;
  /// dropped when all are playing.
  void ReproducirAudioEnPosicion(engine::AudioClipPtr audioClip, engine::Vec3 posicion, float volumen,
                                 engine::AudioMixerGroup* audioMixerGroup);
  /// Fully positional, linear fall-off from full volume at the source to silence at 7 units.
  static void Configurar(engine::AudioSource& audioSource);

  void Awake() override;
  void OnDestroy() override;
};
