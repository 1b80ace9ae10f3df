// A pose of the arm for one particular item.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

class IT_Recogible;

struct JG_Brazo_Contenedor {
  VG_RECORD(JG_Brazo_Contenedor)
  static void Reflect(engine::TypeBuilder<JG_Brazo_Contenedor>& t);
  /// The pose state on the arm's animator.
  std::string nombrePosicionAnimacion;
  engine::Ref<IT_Recogible> elemento;
};
