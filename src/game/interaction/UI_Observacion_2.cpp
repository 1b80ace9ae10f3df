/*
 * Registers the message box whose callers choose the display time themselves.
 */
#include "game/interaction/UI_Observacion_2.h"
#include "platform/core/TypeRegistration.h"

void UI_Observacion_2::Reflect(engine::TypeBuilder<UI_Observacion_2>& t) {
  t.Operation("Observar", &UI_Observacion_2::Observar);
}
VG_REGISTER_COMPONENT(UI_Observacion_2);
