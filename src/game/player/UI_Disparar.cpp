/*
 * Lights the button when the pouch holds a PZ_5_Arma and the item in hand has its Cargada flag
 * set; no pouch means dark.
 */
#include "game/player/UI_Disparar.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Disparar::Reflect(engine::TypeBuilder<UI_Disparar>& t) {}
VG_REGISTER_COMPONENT(UI_Disparar);

void UI_Disparar::ReglaPorCuadro() {
  IT_Cartera* c = Cartera();
  IT_Interactivo* mano = c ? c->ElementoEnCartera.Get() : nullptr;
  Encender(c && c->ContieneClaseLlamada("PZ_5_Arma") && ST_EnlaceTardio::LeerBandera(mano, "Cargada", false));
}
