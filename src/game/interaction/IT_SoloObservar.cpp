/*
 * Answers the Recoger action by sending the object's stored remark to the message box of the
 * current canvas; other actions are ignored.
 */
#include "game/interaction/IT_SoloObservar.h"

#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "platform/core/TypeRegistration.h"

void IT_SoloObservar::Reflect(engine::TypeBuilder<IT_SoloObservar>& t) {
  t.Field("observacion", &IT_SoloObservar::observacion);
}
VG_REGISTER_COMPONENT(IT_SoloObservar);

void IT_SoloObservar::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger) return;
  UI_Canvas* canvas = UI_Canvas::canvas.Get();
  // Without a canvas or a box the remark is dropped.
  if (UI_Observacion* caja = canvas ? canvas->observacion.Get() : nullptr) caja->Observar(observacion);
}
