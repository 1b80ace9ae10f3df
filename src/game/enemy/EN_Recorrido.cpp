/*
 * Chooses the set of points the doll walks and hands out places from it. Inicializar copies the
 * set that matches the stored preference into puntosSeleccionados, and both the random draw and
 * the search for the farthest point read that copy. The difficulty narrows the random draw only.
 */
#include "game/enemy/EN_Recorrido.h"

#include "game/core/ES_EstadoJuego.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void EN_Recorrido::Reflect(engine::TypeBuilder<EN_Recorrido>& t) {
  t.Field("puntosRecorrido", &EN_Recorrido::puntosRecorrido)
      .Field("zonaCocina", &EN_Recorrido::zonaCocina)
      .Field("zonaSalaPrincipal", &EN_Recorrido::zonaSalaPrincipal)
      .Field("zonaSotano", &EN_Recorrido::zonaSotano)
      .Field("zonaCine", &EN_Recorrido::zonaCine)
      .Field("zonaPuertaFinal", &EN_Recorrido::zonaPuertaFinal)
      .Field("puntosSeleccionados", &EN_Recorrido::puntosSeleccionados)
      .Field("inicializado", &EN_Recorrido::inicializado)
      .Operation("Inicializar", &EN_Recorrido::Inicializar)
      .Operation("ObtenerPunto", &EN_Recorrido::ObtenerPunto)
      .Operation("ObtenerPuntoMasLejano", &EN_Recorrido::ObtenerPuntoMasLejano);
}
VG_REGISTER_COMPONENT(EN_Recorrido);

void EN_Recorrido::Inicializar() {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  // With no game state or no preference, the set in use stays as it was.
  if (!e || !e->preferenciasEnemigo) return;
  using P = ES_EstadoJuego::PreferenciasEnemigo;
  switch (*e->preferenciasEnemigo) {
    case P::Cocina: puntosSeleccionados = zonaCocina; break;
    case P::SalaPrincipal: puntosSeleccionados = zonaSalaPrincipal; break;
    case P::Sotano: puntosSeleccionados = zonaSotano; break;
    case P::Cine: puntosSeleccionados = zonaCine; break;
    case P::PuertaFinal: puntosSeleccionados = zonaPuertaFinal; break;
    case P::General: puntosSeleccionados = puntosRecorrido; break;
    default: break;
  }
}

engine::GameObject* EN_Recorrido::ObtenerObjetoPunto() {
  // Start calls Inicializar without setting this flag, so the first draw selects the set again and
  // picks up a preference stored in between; later draws keep that set.
  if (!inicializado) {
    Inicializar();
    inicializado = true;
  }
  const int n = static_cast<int>(puntosSeleccionados.size());
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  using D = ES_EstadoJuego::Dificultad;
  const D d = e && e->dificultad ? *e->dificultad : D::Fantasma;
  // The last two points of a set are the far ones, walked only at the two extreme settings.
  const int elegibles = (d == D::Extremo || d == D::Fantasma) ? n : n - 2;
  // With 5 points a middle difficulty leaves 3 to draw from; with 2 it leaves 0, and the draw is
  // refused before Random::Range gets an empty range.
  if (elegibles < 1) {
    if (!vacioInformado_)
      engine::Log::Error(gameObject()->Path() + ": EN_Recorrido.puntosSeleccionados has " + std::to_string(n) +
                         " points, too few for this difficulty; the doll stays where it is");
    vacioInformado_ = true;
    return nullptr;
  }
  engine::GameObject* p = puntosSeleccionados[static_cast<size_t>(engine::Random::Range(0, elegibles))].Get();
  // The flag is shared with the error above, so a component logs one of the two problems at most
  // once.
  if (!p && !vacioInformado_) {
    engine::Log::Error(gameObject()->Path() + ": a route point of EN_Recorrido.puntosSeleccionados is missing");
    vacioInformado_ = true;
  }
  return p;
}

engine::Vec3 EN_Recorrido::ObtenerPunto() {
  engine::GameObject* p = ObtenerObjetoPunto();
  // Without a point the caller gets this component's own position.
  return p ? p->transform().position() : transform().position();
}

std::optional<engine::Vec3> EN_Recorrido::ObtenerPuntoMasLejano(engine::Vec3 origen) {
  // Starting below any distance, so a point standing on `origen` still counts as one.
  float mejor = -1;
  std::optional<engine::Vec3> punto;
  for (const auto& r : puntosSeleccionados) {
    engine::GameObject* p = r.Get();
    if (!p) continue;
    const float d = glm::distance(p->transform().position(), origen);
    if (d > mejor) {
      mejor = d;
      punto = p->transform().position();
    }
  }
  return punto;
}
