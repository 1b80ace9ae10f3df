/*
 * Fills and opens the viewer for one achievement. Configurar sets the mode, the description and
 * the play button, while Visualizar_Logro sets the name, the picture and _index, so a complete
 * card needs both calls with the same index. Opening and closing are left to aparicion_.
 * Utilizar_Logro later acts on the _index and configuracion that those calls left behind.
 */
#include "game/menu/UI_VisualizadorLogros.h"

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Boton_Empezar.h"
#include "game/menu/UI_Boton_Tienda.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_VisualizadorLogros::Reflect(engine::TypeBuilder<UI_VisualizadorLogros>& t) {
  t.Field("visualizadorSkins", &UI_VisualizadorLogros::visualizadorSkins)
      .Field("camara", &UI_VisualizadorLogros::camara)
      .Field("canvasGroup", &UI_VisualizadorLogros::canvasGroup)
      .Field("ui_nombre", &UI_VisualizadorLogros::ui_nombre)
      .Field("ui_descripcion", &UI_VisualizadorLogros::ui_descripcion)
      .Field("meshRenderer_Logro", &UI_VisualizadorLogros::meshRenderer_Logro)
      .Field("jugar_Y_Probar", &UI_VisualizadorLogros::jugar_Y_Probar)
      .Field("configuracion", &UI_VisualizadorLogros::configuracion)
      .Field("_visualizando", &UI_VisualizadorLogros::_visualizando)
      .Field("_index", &UI_VisualizadorLogros::_index)
      .Operation("Configurar", &UI_VisualizadorLogros::ConfigurarNumero)
      .Operation("Visualizar_Logro", &UI_VisualizadorLogros::Visualizar_Logro)
      .Operation("Cerrar", &UI_VisualizadorLogros::Cerrar)
      .Operation("Utilizar_Logro", &UI_VisualizadorLogros::Utilizar_Logro)
      .Operation("Desactivar_Logros", &UI_VisualizadorLogros::Desactivar_Logros);
}
VG_REGISTER_COMPONENT(UI_VisualizadorLogros);

namespace {
// Makes sure the game state exists before reading it. The result is null when there is no content
// data or no such achievement, and callers then show empty texts.
ES_Logro_Contenedor* Logro(int32_t index) {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_Datos_Contenido* c = ES_EstadoJuego::estadoJuego->DatosContenido();
  return c ? c->ObtenerLogro(index) : nullptr;
}
}  // namespace

void UI_VisualizadorLogros::Start() {
  // Raised once at the start, so cards already listening take their first look at their state.
  visualizador_Logros_Aplicar_Cambios.Raise();
  Cerrar(false);
}

void UI_VisualizadorLogros::Configurar(int32_t index, Configuracion c) {
  configuracion = c;
  const ES_Logro_Contenedor* l = Logro(index);
  engine::Text* d = ui_descripcion.Get();
  // Powers and the golden egg can be played with, so they get the button and descripcion_extra. A
  // number outside the enum, which ConfigurarNumero would let through, is stored but changes
  // neither button nor text.
  if (c == Configuracion::Poder || c == Configuracion::HuevoDeOro) {
    if (engine::GameObject* b = jugar_Y_Probar.Get()) b->SetActive(true);
    if (d) {
      d->SetText(l ? l->descripcion_extra : std::string());
      d->fontSize = 48;
    }
  } else if (c == Configuracion::Solo_Ver) {
    if (engine::GameObject* b = jugar_Y_Probar.Get()) b->SetActive(false);
    if (d) {
      d->SetText(l ? l->descripcion_logro : std::string());
      d->fontSize = 55;
    }
  }
}

void UI_VisualizadorLogros::Visualizar_Logro(int32_t index) {
  // Turned away before anything is touched, so the card on view keeps its _index, name and
  // picture.
  if (!aparicion_.PuedeAbrir()) return;
  // Visualizar_Skin does the same to this viewer's card, so a skin and a card do not show
  // together.
  if (UI_VisualizadorSkins* s = visualizadorSkins.Get()) s->Desactivar_Skins();
  _index = index;
  const ES_Logro_Contenedor* l = Logro(index);
  if (engine::Text* n = ui_nombre.Get()) n->SetText(l ? l->nombre : std::string());
  if (engine::UiImage* carta = meshRenderer_Logro.Get()) {
    carta->gameObject()->SetActive(true);
    if (l) carta->SetSprite(l->textura);
  }
  aparicion_.Abrir();
}

// aparicion_ is a plain member, not a component, so it gets its frame updates from here.
void UI_VisualizadorLogros::Update() { aparicion_.Update(); }

void UI_VisualizadorLogros::Cerrar(bool reproducirSonidoCerrar) { aparicion_.Cerrar(reproducirSonidoCerrar); }

void UI_VisualizadorLogros::Desactivar_Logros() {
  if (engine::UiImage* carta = meshRenderer_Logro.Get()) carta->gameObject()->SetActive(false);
}

void UI_VisualizadorLogros::Utilizar_Logro() {
  if (configuracion == Configuracion::Solo_Ver) return;
  ES_EstadoJuego::AsegurarEstadoJuego();
  // The cast goes by number: Poder is handed on as 0 and HuevoDeOro as 1, so the order of both
  // enums must stay in step. Solo_Ver, 2, has already returned above.
  ES_EstadoJuego::estadoJuego->DatosControlador().Activar_Extra_Unicamente(
      _index, static_cast<ES_Datos_Controlador::TipoOtro>(static_cast<int32_t>(configuracion)));
  Cerrar(false);
  engine::Engine* motor = engine::Engine::Current();
  if (!motor) return;
  if (UI_Boton_Empezar* e = motor->scenes().FindObjectOfType<UI_Boton_Empezar>(true)) e->AbrirPanelEmpezar(false);
}
