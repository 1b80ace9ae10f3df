/*
 * Starts a game from the menu once: it passes on the difficulty, turns off both canvases, asks for
 * the comic scene and plays a sound. Missing references skip their own step without stopping the
 * rest.
 */
#include "game/menu/UI_Boton_Jugar.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Jugar::Reflect(engine::TypeBuilder<UI_Boton_Jugar>& t) {
  t.Field("cargadorEscena", &UI_Boton_Jugar::cargadorEscena)
      .Field("seleccionDificultad", &UI_Boton_Jugar::seleccionDificultad)
      .Field("canvasMenu", &UI_Boton_Jugar::canvasMenu)
      .Field("canvasComic", &UI_Boton_Jugar::canvasComic)
      .Field("_cargando", &UI_Boton_Jugar::_cargando)
      .Operation("Boton_Jugar", &UI_Boton_Jugar::Boton_Jugar);
}
VG_REGISTER_COMPONENT(UI_Boton_Jugar);

void UI_Boton_Jugar::Boton_Jugar() {
  if (_cargando) return;
  // Set before anything else and not cleared in this class, so a second tap does nothing.
  _cargando = true;
  // The number is cast directly, so the selector's values must match the order of
  // ES_EstadoJuego::Dificultad.
  if (ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get(); estado && seleccionDificultad)
    estado->AsignarDificultad(static_cast<ES_EstadoJuego::Dificultad>(seleccionDificultad->dificultad));
  if (engine::Canvas* c = canvasComic.Get()) c->SetEnabled(false);
  if (engine::Canvas* c = canvasMenu.Get()) c->SetEnabled(false);
  if (ES_EscenaCargando* loader = cargadorEscena.Get()) loader->CargarEscenaAsyncronica("EscenaComic");
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.Get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.8f);
}
