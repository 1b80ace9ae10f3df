/*
 * Watches a dropped item and returns it to a remembered place when it has fallen too low or come
 * to rest out of reach. Recordar has to run first, as Vigilar does nothing without a stored place.
 * Vigilar then adds up the time at rest over successive calls and asks AlAlcance once that time is
 * long enough.
 */
#include "game/puzzles/PZ_Recuperable.h"

#include <cmath>

#include "game/core/ST_Utilidades.h"
#include "game/interaction/IT_Recogible.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

void PZ_Recuperable::Recordar(IT_Recogible& item) {
  posicion_ = item.transform().position();
  rotacion_ = item.transform().rotation();
  recordado_ = true;
}

bool PZ_Recuperable::AlAlcance(const engine::Vec3& donde) {
  const std::optional<engine::Vec3> pies = ST_Utilidades::PosicionDePies(donde, true);
  // Only the horizontal distance counts: feet 0.9 and 0.8 away along x and z are about 1.2 off and
  // within reach, 1.0 and 1.0 are about 1.41 off and not. No foot position means out of reach.
  return pies && std::hypot(pies->x - donde.x, pies->z - donde.z) <= alcance;
}

bool PZ_Recuperable::Vigilar(IT_Recogible& item) {
  // Only a released item that is not in a hand or a container is watched.
  if (!recordado_ || item._recodigo || !item._arrojado || item.transform().parent()) {
    // Rest time starts over, so time before a pickup does not count towards the next drop.
    reposo_ = 0;
    return false;
  }
  const engine::Vec3 aqui = item.transform().position();
  // Tested before the rest check, because an item still falling would not come to rest.
  bool perdido = aqui.y < alturaMinima;
  if (!perdido) {
    engine::Rigidbody* b = item.rigidbody.Get();
    // An item without a body, or with a kinematic one, counts as still.
    const bool quieto = !b || b->isKinematic || glm::length(b->velocity()) < 0.05f;
    reposo_ = quieto ? reposo_ + engine::Time::deltaTime() : 0;
    if (reposo_ < tiempoEnReposo) return false;
    reposo_ = 0;
    perdido = !AlAlcance(aqui);
    // Checked once per rest: it stays released (and unchecked) until it moves again.
    item._arrojado = false;
  }
  if (!perdido) return false;
  engine::Log::Info(item.gameObject()->Path() + ": out of reach after a drop; it goes back to its first place");
  // Stops and freezes the body, so it neither keeps its old speed nor falls from the restored
  // place.
  if (engine::Rigidbody* b = item.rigidbody.Get()) {
    b->SetVelocity({0, 0, 0});
    b->SetAngularVelocity({0, 0, 0});
    b->SetKinematic(true);
    b->SetUseGravity(false);
  }
  item.transform().SetPositionAndRotation(posicion_, rotacion_);
  // Needed for the fall case, which skips the reset above; without it the item would still count
  // as dropped.
  item._arrojado = false;
  return true;
}
