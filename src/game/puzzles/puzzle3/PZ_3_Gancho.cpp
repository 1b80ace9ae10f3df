/*
 * Tracks which prize the claw can take, holds it and lets it go. Trigger reports keep objeto and
 * _objetoDisponible current; IntentarRecoger turns them into a hold by parenting the prize to the
 * claw, and Soltar, then Liberar half a second later, undo it. _objetoEnGancho stays set from the
 * catch to the end of Liberar, and while it is set no other prize can replace the held one.
 */
#include "game/puzzles/puzzle3/PZ_3_Gancho.h"

#include "game/core/ES_Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void PZ_3_Gancho::Reflect(engine::TypeBuilder<PZ_3_Gancho>& t) {
  t.Field("objeto", &PZ_3_Gancho::objeto)
      .Field("animator", &PZ_3_Gancho::animator)
      .Field("posicionExpulsion", &PZ_3_Gancho::posicionExpulsion)
      .Field("fuerzaExpulsion", &PZ_3_Gancho::fuerzaExpulsion)
      .Field("alcance", &PZ_3_Gancho::alcance)
      .Field("_objetoEnGancho", &PZ_3_Gancho::_objetoEnGancho)
      .Field("_objetoDisponible", &PZ_3_Gancho::_objetoDisponible)
      .Operation("CerrarGancho", &PZ_3_Gancho::CerrarGancho)
      .Operation("IntentarRecoger", &PZ_3_Gancho::IntentarRecoger)
      .Operation("Soltar", &PZ_3_Gancho::Soltar)
      .Operation("Liberar", &PZ_3_Gancho::Liberar);
}
VG_REGISTER_COMPONENT(PZ_3_Gancho);

void PZ_3_Gancho::OnTriggerStay(engine::Collider& other) {
  engine::GameObject* o = other.gameObject();
  if (!o || o->tag != ES_Tags::ObjetoDeMaquina || _objetoEnGancho) return;
  objeto = o;
  _objetoDisponible = true;
}

void PZ_3_Gancho::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* o = other.gameObject();
  // Clears the flag whichever prize leaves; another one still inside sets it again with its next
  // stay report.
  if (o && o->tag == ES_Tags::ObjetoDeMaquina) _objetoDisponible = false;
}

void PZ_3_Gancho::Dedos(bool cerrados) {
  engine::GameObject* d = animator.Get();
  if (!d) return;
  d->transform().SetLocalScale(cerrados ? engine::Vec3{0.55f, 1, 0.55f} : engine::Vec3{1, 1, 1});
}

// Only moves the fingers; the catch itself is IntentarRecoger, called separately.
void PZ_3_Gancho::CerrarGancho() {
  if (!_objetoEnGancho) Dedos(true);
}

void PZ_3_Gancho::IntentarRecoger() {
  if (_objetoEnGancho) return;
  if (!_objetoDisponible) {
    // The claw is moved by its carriages, not simulated, so a prize resting right under it may
    // not have reported the touch: the prize nearest the claw's centre within reach counts too.
    const engine::Vec3 centro = transform().position();
    // The limit shrinks with each better find: with centres at 0.12, 0.09 and 0.13, the first is
    // taken, the second replaces it and the third is passed over. A collider that overlaps the
    // sphere while its object's position lies beyond alcance is rejected.
    float mejor = alcance;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centro, alcance)) {
      engine::GameObject* o = c ? c->gameObject() : nullptr;
      if (!o || o->tag != ES_Tags::ObjetoDeMaquina) continue;
      const float d = glm::distance(o->transform().position(), centro);
      if (d <= mejor) {
        mejor = d;
        objeto = o;
        _objetoDisponible = true;
      }
    }
  }
  engine::GameObject* o = objeto.Get();
  if (!_objetoDisponible || !o) return;
  o->transform().SetParent(&transform(), true);
  _objetoEnGancho = true;
  engine::Log::Info(gameObject()->Path() + ": caught '" + o->name + "'");
}

void PZ_3_Gancho::Soltar() {
  if (_objetoEnGancho)
    if (engine::GameObject* o = objeto.Get()) {
      // The cabinet is one solid box to the physics, so the prize stays placed (not simulated)
      // until it is out of the chute; it is let go there.
      o->transform().SetParent(nullptr, true);
      // The method is named by a string, so a rename must reach this line too. Until it runs,
      // _objetoEnGancho stays true and objeto keeps pointing at the prize being released.
      Invoke("Liberar", 0.5f);
    }
  Dedos(false);
}

void PZ_3_Gancho::Liberar() {
  engine::GameObject* o = objeto.Get();
  if (o) {
    // Placed at the chute before the body is made dynamic, so the simulation starts from there and
    // not from under the claw.
    if (engine::GameObject* p = posicionExpulsion.Get()) o->transform().SetPosition(p->transform().position());
    if (auto* b = o->GetComponent<engine::Rigidbody>()) {
      b->SetCollisionDetection(engine::CollisionDetection::Continuous);
      b->SetKinematic(false);
      b->SetUseGravity(true);
      b->SetVelocity(fuerzaExpulsion);
    }
    o->SetLayer(engine::ProjectSettings::NameToLayer(ES_Tags::Interactivo));
    engine::Log::Info(gameObject()->Path() + ": '" + o->name + "' thrown out of the chute");
  }
  // Reset even if the prize vanished during the delay; a hold flag left set would block later
  // catches.
  objeto = nullptr;
  _objetoEnGancho = false;
  _objetoDisponible = false;
}
