/*
 * Keeps one skin card's colour and tick in step with the stored data, and opens the viewer on that
 * skin. Awake gathers the references and subscribes to the viewer's change event, which makes the
 * card read the data again. A tap shows the skin first and then sets the shared use button from
 * the state just read.
 */
#include "game/menu/UI_Skin.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Skin::Reflect(engine::TypeBuilder<UI_Skin>& t) {
  t.Field("visualizadorSkins", &UI_Skin::visualizadorSkins)
      .Field("tipoSkin", &UI_Skin::tipoSkin)
      .Field("skinIndex", &UI_Skin::skinIndex)
      .Field("usar", &UI_Skin::usar)
      .Field("tick", &UI_Skin::tick)
      .Field("imagen", &UI_Skin::imagen)
      .Field("colorActivado", &UI_Skin::colorActivado)
      .Field("colorDesactivado", &UI_Skin::colorDesactivado)
      .Field("_desbloqueada", &UI_Skin::_desbloqueada)
      .Field("_seleccionada", &UI_Skin::_seleccionada)
      .Operation("Comprobar_Desbloqueo", &UI_Skin::Comprobar_Desbloqueo)
      .Operation("Boton_VisualizarSkin", &UI_Skin::Boton_VisualizarSkin);
}
VG_REGISTER_COMPONENT(UI_Skin);

// A viewer and use button assigned beforehand are kept, and searched for only when empty. The card
// starts dimmed and without a tick until Comprobar_Desbloqueo first runs.
void UI_Skin::Awake() {
  engine::Engine* motor = engine::Engine::Current();
  if (!visualizadorSkins && motor) visualizadorSkins = motor->scenes().FindObjectOfType<UI_VisualizadorSkins>(true);
  if (!usar && motor) usar = motor->scenes().FindObjectOfType<UI_Usar>(true);
  imagen = gameObject()->GetComponent<engine::UiImage>();
  // The tick is taken from the first child, so the order of the card's children matters.
  if (gameObject()->transform().childCount() > 0)
    tick = gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::UiImage>();
  if (engine::UiImage* i = imagen.Get()) i->color = colorDesactivado;
  if (engine::UiImage* k = tick.Get()) k->gameObject()->SetActive(false);
  if (UI_VisualizadorSkins* v = visualizadorSkins.Get()) {
    if (engine::UiImage* f = v->fondoPanel.Get()) f->SetEnabled(true);
    v->visualizador_Skins_Aplicar_Cambios.Add([this] { Comprobar_Desbloqueo(); }, Id());
  }
}

void UI_Skin::Comprobar_Desbloqueo() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_Datos_Controlador& datos = ES_EstadoJuego::estadoJuego->DatosControlador();
  const auto tipo = static_cast<ES_Datos_Controlador::TipoSkin>(tipoSkin);
  _desbloqueada = datos.Consultar_Skin_Desbloqueada(skinIndex, tipo);
  if (engine::UiImage* i = imagen.Get()) i->color = _desbloqueada ? colorActivado : colorDesactivado;
  // A locked skin never counts as selected, even if the stored selection names it. The selection
  // is kept per type, so the index is compared only within this card's tipoSkin.
  _seleccionada = _desbloqueada && datos.Consultar_Skin_Seleccionada(tipo) == skinIndex;
  if (engine::UiImage* k = tick.Get()) k->gameObject()->SetActive(_seleccionada);
}

void UI_Skin::Boton_VisualizarSkin() {
  UI_VisualizadorSkins* v = visualizadorSkins.Get();
  if (!v) return;
  // While the viewer is already showing something, taps on the cards are ignored.
  if (v->_visualizando) return;
  if (engine::UiImage* f = v->fondoPanel.Get()) f->SetEnabled(true);
  v->Visualizar_Skin(skinIndex, tipoSkin);
  if (UI_Usar* u = usar.Get()) {
    // Read again just before use, so the button does not follow an outdated flag. Locked gives
    // Desactivar, unlocked and selected gives Usando, unlocked but not selected gives Usar.
    Comprobar_Desbloqueo();
    u->Asigar_Estado(!_desbloqueada ? UI_Usar::EstadoBoton::Desactivar
                                    : (_seleccionada ? UI_Usar::EstadoBoton::Usando : UI_Usar::EstadoBoton::Usar));
  }
}
