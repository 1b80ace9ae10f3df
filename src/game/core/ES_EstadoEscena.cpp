/*
 * Registers the scene state with the engine and, on waking, publishes it through estadoEscena and
 * asks for 300 frames a second.
 */
#include "game/core/ES_EstadoEscena.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void ES_EstadoEscena::Reflect(engine::TypeBuilder<ES_EstadoEscena>& t) {
  t.Field("camaraPrincipal", &ES_EstadoEscena::camaraPrincipal)
      .Field("camaraJugador", &ES_EstadoEscena::camaraJugador)
      .Field("audioListenerJugador", &ES_EstadoEscena::audioListenerJugador)
      .Field("audioGlobal", &ES_EstadoEscena::audioGlobal)
      .Field("vidas", &ES_EstadoEscena::vidas)
      .Operation("SinVidas", &ES_EstadoEscena::SinVidas)
      .Operation("SumarCaptura", &ES_EstadoEscena::SumarCaptura);
}
VG_REGISTER_COMPONENT(ES_EstadoEscena);

void ES_EstadoEscena::Awake() {
  // Assigned without a check, so a later instance takes the reference over from an earlier one.
  estadoEscena = this;
  engine::Time::SetTargetFrameRate(300);
}
