/*
 * Checks the pouch and the linked phone's Llamo flag every frame to set the light. With no pouch
 * or no linked phone the button stays dark.
 */
#include "game/player/UI_Celular.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Celular::Reflect(engine::TypeBuilder<UI_Celular>& t) {
  t.Field("celular", &UI_Celular::celular);
}
VG_REGISTER_COMPONENT(UI_Celular);

void UI_Celular::ReglaPorCuadro() {
  IT_Cartera* c = Cartera();
  Encender(c && c->ContieneClaseLlamada("PZ_1_Celular") && celular.Get() &&
           !ST_EnlaceTardio::LeerBandera(celular.Get(), "Llamo", false));
}
