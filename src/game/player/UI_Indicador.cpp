/*
 * Lights the button once per showing; nothing here darkens it while it stays shown.
 */
#include "game/player/UI_Indicador.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Indicador::Reflect(engine::TypeBuilder<UI_Indicador>& t) {}
VG_REGISTER_COMPONENT(UI_Indicador);

void UI_Indicador::ReglaAlMostrarse() {
  Encender(true);
}
