// Starts one song, chosen at random from a list, when the scene starts.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class MusicaAleatoria : public engine::Component {
  VG_COMPONENT(MusicaAleatoria, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MusicaAleatoria>& t);

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::AudioClipPtr> canciones;

  void Start() override;
};
