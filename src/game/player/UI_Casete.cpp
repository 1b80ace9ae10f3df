/*
 * Lights the button from the pouch's contents every frame, matching the class by name; with no
 * pouch it stays dark.
 */
#include "game/player/UI_Casete.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/TypeRegistration.h"

void UI_Casete::Reflect(engine::TypeBuilder<UI_Casete>& t) {}
VG_REGISTER_COMPONENT(UI_Casete);

void UI_Casete::ReglaPorCuadro() {
  IT_Cartera* c = Cartera();
  Encender(c && c->ContieneClaseLlamada("PZ_Casete"));
}
