/*
 * Highlights one difficulty button and shows its information panel. Every choice, including the
 * one made at Start, goes through Dificultad_Seleccionada, which repaints all the buttons so that
 * nothing is left over from the choice before. The button's place in the list is the difficulty
 * value itself.
 */
#include "game/menu/UI_Seleccion_Dificultad.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "game/presentation/SD_SonidosMenu.h"

void UI_Seleccion_Dificultad::Reflect(engine::TypeBuilder<UI_Seleccion_Dificultad>& t) {
  t.Field("botones", &UI_Seleccion_Dificultad::botones)
      .Field("sombraBotones", &UI_Seleccion_Dificultad::sombraBotones)
      .Field("dificultades_Informacion", &UI_Seleccion_Dificultad::dificultades_Informacion)
      .Field("dificultad", &UI_Seleccion_Dificultad::dificultad)
      .Field("colorSeleccionado", &UI_Seleccion_Dificultad::colorSeleccionado)
      .Field("colorDeseleccionado", &UI_Seleccion_Dificultad::colorDeseleccionado)
      .Operation("Dificultad_Seleccionada", &UI_Seleccion_Dificultad::Dificultad_Seleccionada);
}
VG_REGISTER_COMPONENT(UI_Seleccion_Dificultad);

// Replaces any value dificultad was given before Start.
void UI_Seleccion_Dificultad::Start() { Dificultad_Seleccionada(3); }  // Facil comes preselected

// A value outside the list is still stored, but then no button is highlighted and the panels are
// all hidden.
void UI_Seleccion_Dificultad::Dificultad_Seleccionada(int32_t valor) {
  dificultad = valor;
  const int count = static_cast<int>(botones.size());
  for (int i = 0; i < count; ++i) {
    bool seleccionado = i == dificultad;
    engine::UiImage* boton = botones[i].Get();
    if (boton) {
      boton->color = seleccionado ? colorSeleccionado : colorDeseleccionado;
      // Each button goes back to normal size first; only the chosen one is enlarged to 1.1 below.
      boton->transform().SetLocalScale(engine::Vec3(1, 1, 1));
    }
    // The shadow and panel lists may be shorter than the button list, so each is checked against
    // its own size.
    if (i < static_cast<int>(sombraBotones.size()))
      if (engine::Shadow* sombra = sombraBotones[i].Get()) sombra->SetEnabled(seleccionado);
    engine::GameObject* panel = i < static_cast<int>(dificultades_Informacion.size()) ? dificultades_Informacion[i].Get() : nullptr;
    if (panel) panel->SetActive(false);
    if (seleccionado) {
      if (boton) {
        // Only the order among siblings changes; botones keeps its order, so the indexes still
        // match the difficulty values.
        boton->transform().SetLocalScale(engine::Vec3(1.1f, 1.1f, 1.1f));
        // Drawn above its siblings.
        boton->transform().SetSiblingIndex(count - 1);
      }
      if (panel) panel->SetActive(true);
    }
  }
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.Get()) sonidos->ReproducirSonido(sonidos->seleccionar_1, 0.8f);
}
