// The doll of the menu's title scene: it types at its desk and, every 15 to 20 seconds, stops to
// play one of its two other animations in turn, murmuring before it types on.
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class EN_Menu : public engine::Component {
  VG_COMPONENT(EN_Menu, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Menu>& t);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> tecleando;
  engine::Ref<engine::AudioSource> murmullo;
  std::string trigger1 = "Otro_1";
  std::string trigger2 = "Otro_2";
  /// Which trigger comes next, 1 or 2.
  int32_t _trigger = 1;

  void ReproducirTrigger();
  void ResetearTriggers();
  /// The steps each trigger schedules: the typing stops and a murmur plays; the typing resumes.
  void Murmurar();
  void Teclear();

  void Start() override;
};
