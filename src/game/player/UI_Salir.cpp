/*
 * Lights the leave button when the show rule runs and defines no per-frame rule.
 */
#include "game/player/UI_Salir.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Salir::Reflect(engine::TypeBuilder<UI_Salir>& t) {}
VG_REGISTER_COMPONENT(UI_Salir);

void UI_Salir::ReglaAlMostrarse() {
  Encender(true);
}
