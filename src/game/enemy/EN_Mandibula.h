// The doll's jaw: opened by its animation when it catches the player, or turned by hand.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class EN_Mandibula : public engine::Component {
  VG_COMPONENT(EN_Mandibula, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Mandibula>& t);
  engine::Ref<engine::Animator> animator;
  float tiempoDeRotacion = 0.15f;
  float grados = 28.0f;
  bool _rotando = false;
  void Abrir();
  void Rotar();

 private:
  engine::Sequence Rotar_Corrutina();
};
