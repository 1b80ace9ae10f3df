/*
 * Pulls a key onto a magnet and holds it there. Update measures the distance each frame and calls
 * Atraer while the key is near, so the pose is written again every frame. SoltarLlave ends this by
 * clearing llave, on which both Update and Atraer depend.
 */
#include "game/interaction/DR_Iman.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void DR_Iman::Reflect(engine::TypeBuilder<DR_Iman>& t) {
  t.Field("posicionLlave", &DR_Iman::posicionLlave)
      .Field("rotacionLlave", &DR_Iman::rotacionLlave)
      .Field("llaveEnIman", &DR_Iman::llaveEnIman)
      .Field("llave", &DR_Iman::llave)
      .Operation("Atraer", &DR_Iman::Atraer)
      .Operation("SoltarLlave", &DR_Iman::SoltarLlave);
}
VG_REGISTER_COMPONENT(DR_Iman);

void DR_Iman::Update() {
  engine::GameObject* k = llave.Get();
  if (!k) return;
  if (glm::distance(k->transform().position(), transform().position()) < distanciaAtraccion) Atraer();
}

void DR_Iman::Atraer() {
  engine::GameObject* k = llave.Get();
  if (!k) return;
  if (!llaveEnIman) engine::Log::Info(gameObject()->Path() + ": the magnet draws " + k->Path());
  // A kinematic body without gravity is not moved by physics, so it cannot fall away from the pose
  // set below.
  if (engine::Rigidbody* b = k->GetComponent<engine::Rigidbody>()) {
    b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    b->SetKinematic(true);
    b->SetUseGravity(false);
  }
  if (engine::Collider* c = k->GetComponent<engine::Collider>()) c->SetTrigger(true);
  // Atraer runs repeatedly, so the parent is set only when it differs.
  if (k->transform().parent() != &transform()) k->transform().SetParent(&transform(), false);
  k->transform().SetLocalPosition(posicionLlave);
  k->transform().SetLocalRotation(engine::math::FromEulerDegrees(rotacionLlave));
  llaveEnIman = true;
}

void DR_Iman::SoltarLlave() {
  if (engine::GameObject* k = llave.Get())
    if (engine::Collider* c = k->GetComponent<engine::Collider>()) c->SetTrigger(false);
  // Without this the key, still within reach, would be drawn back on the next Update.
  llave = nullptr;
  llaveEnIman = false;
}
