/*
 * Selecting a tab switches both sections and recolours both sets of graphics in one call, so the
 * two tabs need no link to each other beyond these references. No selection is stored; the state
 * lives in the objects themselves.
 */
#include "game/menu/UI_Boton_Dentro_Tienda.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Dentro_Tienda::Reflect(engine::TypeBuilder<UI_Boton_Dentro_Tienda>& t) {
  t.Field("estaSeccion", &UI_Boton_Dentro_Tienda::estaSeccion)
      .Field("otraSeccion", &UI_Boton_Dentro_Tienda::otraSeccion)
      .Field("seleccionadoPorDefecto", &UI_Boton_Dentro_Tienda::seleccionadoPorDefecto)
      .Field("coloresBotonEstaSeccion", &UI_Boton_Dentro_Tienda::coloresBotonEstaSeccion)
      .Field("coloresBotonOtraSeccion", &UI_Boton_Dentro_Tienda::coloresBotonOtraSeccion)
      .Field("colorDeseleccionado", &UI_Boton_Dentro_Tienda::colorDeseleccionado)
      .Operation("Seleccionar", &UI_Boton_Dentro_Tienda::Seleccionar);
}
VG_REGISTER_COMPONENT(UI_Boton_Dentro_Tienda);

void UI_Boton_Dentro_Tienda::Start() {
  // Set this on one tab of a pair only: with both set, the later Start would win.
  if (seleccionadoPorDefecto) Seleccionar();
}

void UI_Boton_Dentro_Tienda::Seleccionar() {
  if (engine::GameObject* s = estaSeccion.Get()) s->SetActive(true);
  if (engine::GameObject* s = otraSeccion.Get()) s->SetActive(false);
  // The whole colour is replaced, alpha included, so a tint set on the graphic is lost at the
  // first selection.
  for (auto& g : coloresBotonEstaSeccion)
    if (engine::Graphic* grafico = g.Get()) grafico->color = engine::Color(1, 1, 1, 1);
  for (auto& g : coloresBotonOtraSeccion)
    if (engine::Graphic* grafico = g.Get()) grafico->color = colorDeseleccionado;
}
