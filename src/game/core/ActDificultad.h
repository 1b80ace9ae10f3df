// Makes its object exist only at the difficulties whose flag is set.
#pragma once

#include "platform/core/Component.h"

class ActDificultad : public engine::Component {
  VG_COMPONENT(ActDificultad, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ActDificultad>& t);
  bool facil = false;
  bool normal = false;
  bool dificil = false;
  bool extremo = false;
  bool fantasma = false;

  void Start() override;
};
