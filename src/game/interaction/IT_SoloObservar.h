// An object that is only looked at: the hand button shows its remark in the message box.
#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"

class IT_SoloObservar : public IT_Interactivo {
  VG_COMPONENT(IT_SoloObservar, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<IT_SoloObservar>& t);
  /// The remark shown when the hand button is used on the object.
  std::string observacion;

  void OnEnable() override { VisibleParaMano = true; }
  /// Recoger shows the remark, on the press and again on the release.
  void Interaccionar(Acciones accion, bool seSolto) override;
};
