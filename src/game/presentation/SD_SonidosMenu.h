// The menu's sound player: two sources, so a selection sound can start while the previous one
// still rings out.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class SD_SonidosMenu : public engine::Component {
  VG_COMPONENT(SD_SonidosMenu, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SD_SonidosMenu>& t);

  /// The menu scene's player: the latest one created.
  static inline engine::Ref<SD_SonidosMenu> sonidosMenu;

  engine::Ref<engine::AudioSource> fuente1;
  engine::Ref<engine::AudioSource> fuente2;
  engine::AudioClipPtr seleccionar_1;
  engine::AudioClipPtr seleccionar_2;
  engine::AudioClipPtr whoosh;

  /// Plays on `fuente1`, or on `fuente2` (cutting off what it plays) while `fuente1` is busy:
  /// at most two menu sounds overlap.
  void ReproducirSonido(engine::AudioClipPtr audioClip, float volumen);
  /// The three menu clips by name, for buttons and scripts.
  void ReproducirSeleccionar_1(float volumen) { ReproducirSonido(seleccionar_1, volumen); }
  void ReproducirSeleccionar_2(float volumen) { ReproducirSonido(seleccionar_2, volumen); }
  void ReproducirWhoosh(float volumen) { ReproducirSonido(whoosh, volumen); }

  void Awake() override;
};
