// The noisy toy doll on the upper floor: a player walking past it may set it off; it jerks, makes
// its sound, and 0.75 s later the doll hears it where the player was. It never works at Facil.
#pragma once

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class EN_Enemigo;

class MC_Muñeco : public engine::Component {
  VG_COMPONENT(MC_Muñeco, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<MC_Muñeco>& t);

  /// A draw of 0..99 at most this sets the toy off: 51 chances in 100.
  static constexpr int32_t probabilidad = 50;
  /// From the jerk to the doll hearing it, seconds.
  static constexpr float retraso = 0.75f;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr sonido;
  bool _enFuncionamiento = true;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence AlertarEnemigo(engine::Vec3 posicion);
  engine::SequenceHandle alertarEnemigo;
};
