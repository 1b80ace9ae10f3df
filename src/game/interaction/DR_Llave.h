// The drone's key: a pickup with nothing of its own; its class is what the gun case asks for.
#pragma once

#include "game/interaction/IT_Recogible.h"

class DR_Llave : public IT_Recogible {
  VG_COMPONENT(DR_Llave, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<DR_Llave>&) {}
};
