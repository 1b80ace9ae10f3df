// Plays four sounds in step with the animation of an animated doll model: a stage waits for its
// animation state (and for the player to be silent), plays its clip and hands over to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class SonidosPorAnimacion : public engine::Component {
  VG_COMPONENT(SonidosPorAnimacion, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SonidosPorAnimacion>& t);

  /// At least four clips, one per stage.
  std::vector<engine::AudioClipPtr> sounds;
  /// The sound player on this object (found when the scene starts).
  engine::Ref<engine::AudioSource> _audioSource;
  /// The current stage, 0 to 3.
  int32_t iterations = 0;

  void Start() override;

 private:
  engine::Sequence Bucle();
  /// Plays the stage's clip, waits a frame and moves to the next stage.
  engine::Sequence Reproducir(size_t indice);
  bool Silencioso() const;

  engine::Ref<engine::Animator> animator_;
};
