// The screeches a bat has: groups of alternative clips.
#pragma once

#include <vector>

#include "game/creatures/MU_Chillidos_Grupo.h"
#include "platform/core/TypeInfo.h"

struct MU_Voces_Contenido {
  VG_RECORD(MU_Voces_Contenido)
  static void Reflect(engine::TypeBuilder<MU_Voces_Contenido>& t);
  std::vector<MU_Chillidos_Grupo> chillar;
};
