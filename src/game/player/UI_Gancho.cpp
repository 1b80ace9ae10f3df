/*
 * Lights the button once per showing; no per-frame rule here changes it afterwards.
 */
#include "game/player/UI_Gancho.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Gancho::Reflect(engine::TypeBuilder<UI_Gancho>& t) {}
VG_REGISTER_COMPONENT(UI_Gancho);

void UI_Gancho::ReglaAlMostrarse() {
  Encender(true);
}
