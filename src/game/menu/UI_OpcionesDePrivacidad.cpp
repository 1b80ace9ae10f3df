/*
 * Shows and hides the privacy panel and passes the player's answer to the adverts controller. Both
 * answer buttons take the same path: make sure the game state exists, store the choice, then hide
 * the panel.
 */
#include "game/menu/UI_OpcionesDePrivacidad.h"

#include "game/core/ES_EstadoJuego.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_OpcionesDePrivacidad::Reflect(engine::TypeBuilder<UI_OpcionesDePrivacidad>& t) {
  t.Field("panelOpcionesDePrivacidad", &UI_OpcionesDePrivacidad::panelOpcionesDePrivacidad)
      .Operation("Activar_OpcionesDePrivacidad", &UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad)
      .Operation("Desactivar_OpcionesDePrivacidad", &UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad)
      .Operation("Boton_Aceptar", &UI_OpcionesDePrivacidad::Boton_Aceptar)
      .Operation("Boton_Rechazar", &UI_OpcionesDePrivacidad::Boton_Rechazar);
}
VG_REGISTER_COMPONENT(UI_OpcionesDePrivacidad);

void UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad() {
  if (engine::GameObject* p = panelOpcionesDePrivacidad.Get()) p->SetActive(true);
}

// Closing the panel this way stores no choice; whatever was set before stands.
void UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad() {
  if (engine::GameObject* p = panelOpcionesDePrivacidad.Get()) p->SetActive(false);
}

void UI_OpcionesDePrivacidad::Boton_Aceptar() {
  // Has to come first, because estadoJuego is dereferenced on the next line without a check.
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego::estadoJuego->AnunciosControlador().Establecer_GDPR(true);
  Desactivar_OpcionesDePrivacidad();
}

// A refusal is stored as an explicit false, not left unset.
void UI_OpcionesDePrivacidad::Boton_Rechazar() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego::estadoJuego->AnunciosControlador().Establecer_GDPR(false);
  Desactivar_OpcionesDePrivacidad();
}
