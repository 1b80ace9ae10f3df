// The screeches of a wandering bat, played on its own sound player.
#pragma once

#include <cstdint>

#include "game/creatures/MU_Voces_Contenido.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class Mu_Chillidos : public engine::Component {
  VG_COMPONENT(Mu_Chillidos, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<Mu_Chillidos>& t);

  engine::Ref<engine::AudioSource> audioMurcielago_source;
  MU_Voces_Contenido chillidos;
  /// Screeches played so far, for scripts and tests.
  int32_t _reproducidos = 0;

  /// A random clip of a random group.
  void ReproducirVoz();
  const MU_Voces_Contenido& ObtenerChillidos() const { return chillidos; }
};
