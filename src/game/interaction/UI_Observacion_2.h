// The second message box, for the tapes' subtitles: the same box, shown for as long as the
// caller says.
#pragma once

#include "game/interaction/UI_Observacion.h"

class UI_Observacion_2 : public UI_Observacion {
  VG_COMPONENT(UI_Observacion_2, UI_Observacion)
 public:
  static void Reflect(engine::TypeBuilder<UI_Observacion_2>& t);
  /// Shows `t` after 0.25 s for `tiempoReproduccion` seconds.
  void Observar(std::string t, float tiempoReproduccion) { Iniciar(std::move(t), tiempoReproduccion); }
};
