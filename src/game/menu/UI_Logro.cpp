/*
 * Keeps one card's colour in step with the stored unlock state and opens the viewer on it. Awake
 * finds the viewer and subscribes to its change event; each time that event is raised, the card
 * asks the game state again and repaints. The three button operations share one path and differ
 * only in the configuration they hand to the viewer.
 */
#include "game/menu/UI_Logro.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_VisualizadorLogros.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Logro::Reflect(engine::TypeBuilder<UI_Logro>& t) {
  t.Field("visualizadorLogros", &UI_Logro::visualizadorLogros)
      .Field("logroIndex", &UI_Logro::logroIndex)
      .Field("imagen", &UI_Logro::imagen)
      .Field("colorActivado", &UI_Logro::colorActivado)
      .Field("colorDesactivado", &UI_Logro::colorDesactivado)
      .Field("_desbloqueada", &UI_Logro::_desbloqueada)
      .Operation("Comprobar_Desbloqueo", &UI_Logro::Comprobar_Desbloqueo)
      .Operation("Boton_VisualizarLogro", &UI_Logro::Boton_VisualizarLogro)
      .Operation("Boton_VisualizarPoder", &UI_Logro::Boton_VisualizarPoder)
      .Operation("Boton_VisualizarHuevoDeOro", &UI_Logro::Boton_VisualizarHuevoDeOro);
}
VG_REGISTER_COMPONENT(UI_Logro);

// A viewer assigned beforehand is kept, while the image is always taken from this object. The card
// starts locked whatever the stored state says, until the event or a direct call to
// Comprobar_Desbloqueo corrects it.
void UI_Logro::Awake() {
  engine::Engine* motor = engine::Engine::Current();
  if (!visualizadorLogros && motor) visualizadorLogros = motor->scenes().FindObjectOfType<UI_VisualizadorLogros>(true);
  imagen = gameObject()->GetComponent<engine::UiImage>();
  Bloqueada();
  if (UI_VisualizadorLogros* v = visualizadorLogros.Get())
    v->visualizador_Logros_Aplicar_Cambios.Add([this] { Comprobar_Desbloqueo(); }, Id());
}

// Repaints in both directions, so a card goes dim again if its achievement is no longer unlocked.
void UI_Logro::Comprobar_Desbloqueo() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  if (ES_EstadoJuego::estadoJuego->DatosControlador().Consultar_Logro_Desbloqueado(logroIndex))
    Desbloqueada();
  else
    Bloqueada();
}

void UI_Logro::Bloqueada() {
  if (engine::UiImage* i = imagen.Get()) i->color = colorDesactivado;
  _desbloqueada = false;
}

void UI_Logro::Desbloqueada() {
  if (engine::UiImage* i = imagen.Get()) i->color = colorActivado;
  _desbloqueada = true;
}

namespace {
// Sets the configuration before the viewer is shown, both for the same index. Without a viewer the
// tap does nothing.
void Ver(UI_Logro& l, UI_VisualizadorLogros::Configuracion c) {
  if (UI_VisualizadorLogros* v = l.visualizadorLogros.Get()) {
    v->Configurar(l.logroIndex, c);
    v->Visualizar_Logro(l.logroIndex);
  }
}
}  // namespace

void UI_Logro::Boton_VisualizarLogro() { Ver(*this, UI_VisualizadorLogros::Configuracion::Solo_Ver); }
void UI_Logro::Boton_VisualizarPoder() { Ver(*this, UI_VisualizadorLogros::Configuracion::Poder); }
void UI_Logro::Boton_VisualizarHuevoDeOro() { Ver(*this, UI_VisualizadorLogros::Configuracion::HuevoDeOro); }
