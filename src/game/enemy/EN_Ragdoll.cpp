/*
 * Switches the doll between an animated body and one moved by physics. Golpear knocks it down
 * through Activar_Ragdoll, which schedules Desactivar_Ragdoll by name; that starts the Desactivar
 * sequence, which fades the body, moves it, restores the bones and gives control back to the
 * agent, the animator and the patrol. _activado stays true from the knock-down to the end of that
 * sequence and shuts out further blows. Start has to run first, since it records the bone poses
 * and mesh colours that the recovery puts back.
 */
#include "game/enemy/EN_Ragdoll.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

void EN_Ragdoll::Reflect(engine::TypeBuilder<EN_Ragdoll>& t) {
  t.Field("jugador", &EN_Ragdoll::jugador)
      .Field("enemigo", &EN_Ragdoll::enemigo)
      .Field("animator", &EN_Ragdoll::animator)
      .Field("huesos", &EN_Ragdoll::huesos)
      .Field("cuerpoDePie", &EN_Ragdoll::cuerpoDePie)
      .Field("apariencia", &EN_Ragdoll::apariencia)
      .Field("_activado", &EN_Ragdoll::_activado)
      .Operation("Activar_Ragdoll", &EN_Ragdoll::Activar_Ragdoll)
      .Operation("Desactivar_Ragdoll", &EN_Ragdoll::Desactivar_Ragdoll)
      .Operation("Derribar", &EN_Ragdoll::Derribar)
      .Operation("Recuperandose", &EN_Ragdoll::Recuperandose);
}
VG_REGISTER_COMPONENT(EN_Ragdoll);

void EN_Ragdoll::Start() {
  reposo_.clear();
  // A missing bone still gets an entry, so reposo_ keeps the same indices as huesos, which
  // Huesos(true) relies on.
  for (const auto& h : huesos) {
    engine::Rigidbody* b = h.Get();
    reposo_.push_back(b ? Pose{b->transform().localPosition(), b->transform().localRotation()} : Pose{});
  }
  mallas_.clear();
  colores_.clear();
  if (engine::GameObject* a = apariencia.Get())
    for (engine::MeshRenderer* m : a->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      // A shared material is other objects' too: only the body's own ones fade.
      if (!m->sharedMaterialName().empty()) continue;
      mallas_.push_back(m);
      // Stored alongside the mesh at the same index, because Opacidad pairs the two lists.
      colores_.push_back(m->material().color);
    }
}

EN_Ragdoll* EN_Ragdoll::DeHueso(engine::GameObject& objeto) {
  for (engine::Transform* t = &objeto.transform(); t; t = t->parent())
    if (auto* r = t->gameObject()->GetComponent<EN_Ragdoll>()) return r;
  return nullptr;
}

void EN_Ragdoll::Activar_Ragdoll() {
  if (_activado) return;
  EN_Enemigo* e = enemigo.Get();
  if (e) {
    e->DesactivarAgente();
    // A door it was about to open stays as it is: a doll on the floor opens nothing.
    e->InterrumpirPuerta();
  }
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  if (engine::Collider* c = cuerpoDePie.Get()) c->SetEnabled(false);
  Huesos(false);
  _activado = true;
  engine::Log::Debug(gameObject()->Path() + ": knocked down");
  // Without an EN_Enemigo the delay comes from c_normal, so the recovery is scheduled either way.
  Invoke("Desactivar_Ragdoll", e ? e->tiempo_Neutralizacion : EN_Enemigo::c_normal.tiempo_Neutralizacion);
}

bool EN_Ragdoll::Golpear(engine::Rigidbody& hueso, engine::Vec3 punto, engine::Vec3 impulso) {
  if (_activado) return false;
  bool nuestro = false;
  for (const auto& h : huesos) nuestro = nuestro || h.Get() == &hueso;
  if (!nuestro) return false;
  Activar_Ragdoll();
  // The bones are simulated from the next step; brought up to date now, the blow lands on the
  // simulated bone rather than on the animated one it replaces.
  if (engine::PhysicsWorld* w = engine::PhysicsWorld::Current()) w->SyncTransforms();
  hueso.AddForceAtPosition(impulso, punto, engine::ForceMode::Impulse);
  return true;
}

void EN_Ragdoll::Derribar(const std::string& hueso, engine::Vec3 impulso) {
  std::string nombres;
  for (const auto& h : huesos)
    if (engine::Rigidbody* b = h.Get()) {
      if (b->gameObject()->name == hueso) {
        Golpear(*b, b->transform().position(), impulso);
        return;
      }
      // Names gathered during the search are ready for the error if no bone matches.
      nombres += (nombres.empty() ? "" : ", ") + b->gameObject()->name;
    }
  throw std::invalid_argument("the doll has no bone '" + hueso + "' (its bones: " + nombres + ")");
}

void EN_Ragdoll::Desactivar_Ragdoll() {
  // _activado is still true during the recovery, so Running() is what keeps a second call from
  // starting another one.
  if (desactivar.Running() || !_activado) return;
  desactivar = StartSequence(Desactivar());
}

engine::Sequence EN_Ragdoll::Desactivar() {
  // t is the fraction of the fade already done: with 2.5 s in all, a frame of 0.05 s adds 0.02,
  // which makes about 50 frames.
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / tiempoDesvanecer) {
    Opacidad(1.0f - std::clamp(t, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // The loop ends when t reaches 1 without applying that value, so the last trace is cleared here.
  Opacidad(0);
  EN_Enemigo* e = enemigo.Get();
  // The place where the doll lies is the fallback when there is no enemy, route, player or live
  // route point.
  engine::Vec3 destino = transform().position();
  JG_Jugador* j = jugador.Get();
  if (EN_Recorrido* r = e ? e->recorrido.Get() : nullptr; r && j) {
    if (const std::optional<engine::Vec3> lejano = r->ObtenerPuntoMasLejano(j->transform().position()))
      destino = *lejano;
    else
      engine::Log::Error(r->gameObject()->Path() + ": the route set in use has no point; the doll stands up where it fell");
  }
  engine::NavMeshAgent* agente = e ? e->agente.Get() : nullptr;
  // The agent is off while the transform is moved, and is warped to the same point once on again,
  // before ActivarAgente is called.
  if (agente) agente->SetEnabled(false);
  transform().SetPosition(destino);
  if (agente) {
    agente->SetEnabled(true);
    agente->Warp(destino);
  }
  // The bones snap back to their stored pose while the opacity is still 0, so the jump is not
  // seen, and the animator is enabled only afterwards.
  Huesos(true);
  Opacidad(1);
  if (engine::Collider* c = cuerpoDePie.Get()) c->SetEnabled(true);
  if (e) e->ActivarAgente();
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  engine::Log::Debug(gameObject()->Path() + ": stands up again at " + std::to_string(destino.x) + ", " +
                     std::to_string(destino.y) + ", " + std::to_string(destino.z));
  co_await engine::WaitSeconds(tiempoLevantarse);
  if (e) {
    // Drops the place where the player was last lost, so the patrol does not begin with that old
    // target.
    if (EN_Vision* v = e->vision.Get()) v->ObjetivoAlcanzado();
    if (e->estadoActual != EN_Enemigo::Estados::Patrulla)
      e->ActivarEstado(EN_Enemigo::Estados::Patrulla, EN_Enemigo::EventoEspecial::Nulo, true);
  }
  _activado = false;
}

void EN_Ragdoll::Huesos(bool animados) {
  for (size_t i = 0; i < huesos.size(); ++i) {
    engine::Rigidbody* b = huesos[i].Get();
    if (!b) continue;
    if (animados) {
      // Back in its place in the standing body before the animation takes it again.
      b->collisionDetection = engine::CollisionDetection::Discrete;
      b->SetKinematic(true);
      b->useGravity = false;
      if (i < reposo_.size()) {
        b->transform().SetLocalPosition(reposo_[i].posicion);
        b->transform().SetLocalRotation(reposo_[i].rotacion);
      }
    } else {
      b->collisionDetection = engine::CollisionDetection::Continuous;
      // Speed is cleared before physics takes the bone, so the fall starts from rest and a blow is
      // not added to older motion.
      b->SetVelocity({0, 0, 0});
      b->SetKinematic(false);
      b->useGravity = true;
    }
  }
}

void EN_Ragdoll::Opacidad(float a) {
  for (size_t i = 0; i < mallas_.size(); ++i) {
    engine::Color c = colores_[i];
    // Works from the stored colour, so repeated calls do not compound: a starting alpha of 0.8
    // gives 0.4 at a = 0.5 and returns to 0.8 at a = 1.
    c.a *= a;
    if (engine::MeshRenderer* m = mallas_[i].Get()) m->material().color = c;
  }
}
