// A pose of the arm for every item of one kind, given by an example of the kind.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

class IT_Recogible;

struct JG_Brazo_Contenedor_Repetidos {
  VG_RECORD(JG_Brazo_Contenedor_Repetidos)
  static void Reflect(engine::TypeBuilder<JG_Brazo_Contenedor_Repetidos>& t);
  /// The pose state on the arm's animator.
  std::string nombrePosicionAnimacion;
  /// Any item of the kind; its class is what counts.
  engine::Ref<IT_Recogible> elemento;
};
