// The chase music: several versions of the track on one player, faded by volume; each chase
// that starts while the music is silent plays the next version.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class MS_MusicaPersecucion : public engine::Component {
  VG_COMPONENT(MS_MusicaPersecucion, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MS_MusicaPersecucion>& t);
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::AudioClipPtr> versiones;
  int32_t _version = 0;
  float volumen = 0;
  void Reproducir();
  void Detener();
  void CambiarDeAudio();
  void Update() override;
};
