/*
 * Destruir turns a locked door into an open one with two loose parts, and _destruido makes that
 * happen once. It works in passes over the hasp and the padlock: both bodies are freed, then given
 * random velocities, and last their colliders come on. A part that is not set is skipped, and the
 * rest still goes ahead. Until then Interaccionar answers whatever action it gets with the remark.
 */
#include "game/puzzles/puzzle5/PZ_5_Puerta.h"

#include "game/core/ST_Utilidades.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Rigidbody.h"

void PZ_5_Puerta::Reflect(engine::TypeBuilder<PZ_5_Puerta>& t) {
  t.Field("collider", &PZ_5_Puerta::collider)
      .Field("candado", &PZ_5_Puerta::candado)
      .Field("cierre", &PZ_5_Puerta::cierre)
      .Field("_destruido", &PZ_5_Puerta::_destruido)
      .Field("observacion", &PZ_5_Puerta::observacion)
      .Operation("Destruir", &PZ_5_Puerta::Destruir);
}
VG_REGISTER_COMPONENT(PZ_5_Puerta);

void PZ_5_Puerta::Awake() {
  if (!collider.Get()) collider = GetComponent<engine::Collider>();
}

void PZ_5_Puerta::Interaccionar(Acciones accion, bool seSolto) {
  if (!_destruido) pz::Observar(observacion);
}

void PZ_5_Puerta::Destruir() {
  // Without this return a second shot would count the puzzle again for the final door.
  if (_destruido) return;
  // 1. One more solved puzzle.
  if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
  // 2. The door no longer stops anything.
  if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
  // 3. and 4. The hasp and the padlock fly loose.
  engine::GameObject* partes[2] = {cierre.Get(), candado.Get()};
  // Stays null for a part with no body, which the velocity passes then skip; its collider is still
  // switched on.
  engine::Rigidbody* cuerpos[2] = {};
  for (int i = 0; i < 2; ++i) {
    engine::Rigidbody* b = partes[i] ? partes[i]->GetComponent<engine::Rigidbody>() : nullptr;
    cuerpos[i] = b;
    if (!b) continue;
    // Off the door first: a loose part carried by the door's hierarchy would not fall.
    partes[i]->transform().SetParent(nullptr, true);
    b->SetCollisionDetection(engine::CollisionDetection::Continuous);
    b->SetKinematic(false);
    b->SetUseGravity(true);
  }
  // Velocities wait until the bodies are no longer kinematic, as a kinematic body does not move by
  // its velocity.
  for (engine::Rigidbody* b : cuerpos)
    if (b) b->SetVelocity(ST_Utilidades::VectorRandom({}, -3.0f, 3.0f, 0));
  for (engine::Rigidbody* b : cuerpos)
    if (b) b->SetAngularVelocity(ST_Utilidades::VectorRandom({}, -3.0f, 3.0f, 0));
  // 5. Their colliders on, the door done with.
  for (engine::GameObject* p : partes)
    if (engine::Collider* c = p ? p->GetComponent<engine::Collider>() : nullptr) c->SetEnabled(true);
  VisibleParaMano = false;
  _destruido = true;
  engine::Log::Info(gameObject()->Path() + ": the padlock is shot off");
}
