/*
 * Drives the viewer's button panel as a small state: Asigar_Estado records it and shows the one
 * button that matches, while Click plays a sound and hands the choice to the skin viewer, which
 * knows the skin on view.
 */
#include "game/menu/UI_Usar.h"

#include "game/menu/UI_VisualizadorSkins.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Usar::Reflect(engine::TypeBuilder<UI_Usar>& t) {
  t.Field("visualizadorSkins", &UI_Usar::visualizadorSkins)
      .Field("boton_Usar", &UI_Usar::boton_Usar)
      .Field("boton_Usando", &UI_Usar::boton_Usando)
      .Field("estado", &UI_Usar::estado)
      .Operation("Click", &UI_Usar::Click)
      .Operation("Boton_Usar", &UI_Usar::Boton_Usar)
      .Operation("Boton_Usando", &UI_Usar::Boton_Usando)
      .Operation("Desactivar_Botones", &UI_Usar::Desactivar_Botones)
      .Operation("Asigar_Estado", &UI_Usar::Asigar_Estado);
}
VG_REGISTER_COMPONENT(UI_Usar);

void UI_Usar::Click(EstadoBoton estadoBoton) {
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_2, 0.7f);
  if (UI_VisualizadorSkins* v = visualizadorSkins.Get()) v->Seleccionar_Skin_Globalmente();
  // Only a tap on "use" moves the panel on; a tap on the "in use" mark just repeats the selection.
  if (estadoBoton == EstadoBoton::Usar) Asigar_Estado(EstadoBoton::Usando);
}

// Desactivar matches neither comparison, so both objects go inactive and the panel is empty.
void UI_Usar::Asigar_Estado(EstadoBoton estadoBoton) {
  estado = estadoBoton;
  if (engine::GameObject* b = boton_Usar.Get()) b->SetActive(estadoBoton == EstadoBoton::Usar);
  if (engine::GameObject* b = boton_Usando.Get()) b->SetActive(estadoBoton == EstadoBoton::Usando);
}
