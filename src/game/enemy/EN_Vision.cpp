/*
 * Casts a ray from the eyes to the player's chest, combines it with the horizontal view angle and
 * leaves the result in flags and positions. JugadorEnVista is raised only inside the angle, while
 * JugadorDisponible can also be true outside it. _perdidoDeVista makes each loss register once,
 * until a new sighting clears it.
 */
#include "game/enemy/EN_Vision.h"

#include <cmath>

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Physics.h"

void EN_Vision::Reflect(engine::TypeBuilder<EN_Vision>& t) {
  t.Field("enemigo", &EN_Vision::enemigo)
      .Field("jugador", &EN_Vision::jugador)
      .Field("ojos", &EN_Vision::ojos)
      .Field("pechoJugador", &EN_Vision::pechoJugador)
      .Field("gradosDeVision", &EN_Vision::gradosDeVision)
      .Field("_perdidoDeVista", &EN_Vision::_perdidoDeVista)
      .Field("_jamasLoHaVisto", &EN_Vision::_jamasLoHaVisto)
      .Field("_ignorarJugador", &EN_Vision::_ignorarJugador)
      .Field("_perderDeVista", &EN_Vision::_perderDeVista)
      .Field("layer", &EN_Vision::layer)
      .Field("JugadorEnVista", &EN_Vision::JugadorEnVista)
      .Field("JugadorPerdido", &EN_Vision::JugadorPerdido)
      .Field("JugadorDisponible", &EN_Vision::JugadorDisponible)
      .Field("ObjetivoPerdido", &EN_Vision::ObjetivoPerdido)
      .Operation("ObjetivoAlcanzado", &EN_Vision::ObjetivoAlcanzado);
}
VG_REGISTER_COMPONENT(EN_Vision);

namespace {
/// Heading about the vertical of a direction, degrees 0..360, 0 along +z, as rotations read it.
float Rumbo(const engine::Vec3& d) {
  // Passing x before z measures from +z towards +x: (1, 0, 0) gives 90, and (-1, 0, 0) gives -90,
  // returned as 270.
  float a = std::atan2(d.x, d.z) * 57.29578f;
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

bool EN_Vision::EnRangoDeVision() const {
  JG_Jugador* j = jugador.Get();
  if (!j) return false;
  const engine::Vec3 d = j->transform().position() - transform().position();
  float a = Rumbo(d) - Rumbo(transform().forward());
  // Wraps the difference so that headings on both sides of 0 compare properly: a player at 350 and
  // a doll facing 10 give 340, then -20, well inside a half-angle of 120.
  a = a - 360.0f * std::floor(a / 360.0f);
  a = std::fmin(std::fmax(a, 0.0f), 360.0f);
  if (a > 180.0f) a -= 360.0f;
  return std::fabs(a) <= gradosDeVision;
}

void EN_Vision::CalcularVision() {
  JG_Jugador* j = jugador.Get();
  engine::GameObject* o = ojos.Get();
  engine::GameObject* p = pechoJugador.Get();
  if (!j || !o || !p) return;
  const engine::Vec3 desde = o->transform().position();
  const engine::Vec3 hasta = p->transform().position();
  engine::RaycastHit hit;
  // The line runs a little past the chest so that it ends inside the player's body.
  const engine::Vec3 d = hasta - desde;
  // The length also divides the direction, so eyes and chest at almost the same point count as no
  // hit instead of dividing by zero.
  const float largo = glm::length(d);
  const bool golpe = largo > 1e-4f && engine::Physics::Raycast(desde, d / largo, largo + 0.3f, static_cast<uint32_t>(layer),
                                                               &hit, engine::QueryTriggers::Ignore);
  const bool esJugador = golpe && hit.gameObject() && hit.gameObject()->CompareTag(ES_Tags::Jugador);
  if (EnRangoDeVision()) {
    if (!golpe) {
      JugadorDisponible = false;
      return;
    }
    if (!esJugador || _perderDeVista || _ignorarJugador || j->Escondido) {
      JugadorEnVista = false;
      JugadorDisponible = false;
      const EN_Enemigo* e = enemigo.Get();
      // Only the first failing frame after a sighting records the loss; without _perdidoDeVista
      // the stored place would follow the hidden player from frame to frame.
      if (!_perdidoDeVista && !_jamasLoHaVisto && !(e && e->_atacando)) {
        JugadorPerdido = true;
        ObjetivoPerdido = j->transform().position();
        _perdidoDeVista = true;
      }
      return;
    }
    posI = desde;
    posF = hasta;
    JugadorEnVista = true;
    JugadorPerdido = false;
    JugadorDisponible = true;
    ObjetivoEnVista = j->gameObject();
    _perdidoDeVista = false;
    _jamasLoHaVisto = false;
    ObjetivoPerdido.reset();
  } else {
    // Outside the angle a clear line is enough, so a player behind the doll can still be
    // available.
    JugadorDisponible = esJugador && !_perderDeVista && !_ignorarJugador;
  }
}

void EN_Vision::ObjetivoAlcanzado() {
  JugadorPerdido = false;
  ObjetivoPerdido.reset();
  // Marks the loss as dealt with, so it is not recorded again before the next sighting.
  _perdidoDeVista = true;
}
