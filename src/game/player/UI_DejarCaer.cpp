/*
 * Asks the pouch every frame whether it holds something and lights the button accordingly; no
 * pouch means dark.
 */
#include "game/player/UI_DejarCaer.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_DejarCaer::Reflect(engine::TypeBuilder<UI_DejarCaer>& t) {}
VG_REGISTER_COMPONENT(UI_DejarCaer);

void UI_DejarCaer::ReglaPorCuadro() {
  IT_Cartera* c = Cartera();
  Encender(c && c->ContieneAlgo());
}
