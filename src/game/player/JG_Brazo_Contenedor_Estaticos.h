// A ready-made object of the arm shown in place of an item, and its pose.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/TypeInfo.h"

struct JG_Brazo_Contenedor_Estaticos {
  VG_RECORD(JG_Brazo_Contenedor_Estaticos)
  static void Reflect(engine::TypeBuilder<JG_Brazo_Contenedor_Estaticos>& t);
  /// The pose state on the arm's animator.
  std::string nombrePosicionAnimacion;
  /// Part of the arm, matched by its name.
  engine::Ref<engine::GameObject> objeto;
};
