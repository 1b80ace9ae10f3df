// One entry of the game canvas's list of context buttons: which image, and for which action.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/UiImage.h"

struct Boton {
  VG_RECORD(Boton)
  static void Reflect(engine::TypeBuilder<Boton>& t);
  /// A label for whoever lays out the scene.
  std::string nombreBoton;
  engine::Ref<engine::UiImage> boton;
  /// The button appears when a shown set holds this action.
  IT_Interactivo::Acciones accion = IT_Interactivo::Acciones::Recoger;
  /// Hiding the button also darkens its image and makes it ignore taps.
  bool desactivarImagen = true;
};
