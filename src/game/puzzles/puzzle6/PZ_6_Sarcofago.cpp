/*
 * Takes the bone out of the player's slots and runs the lid as a timed sequence. Interaccionar
 * drops the bone, starts Abrir and counts the puzzle at once, without waiting for the lid. Abrir
 * starts ColocarHueso while the lid is open, then shuts it and destroys the bone.
 */
#include "game/puzzles/puzzle6/PZ_6_Sarcofago.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle6/Hueso.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Rigidbody.h"

void PZ_6_Sarcofago::Reflect(engine::TypeBuilder<PZ_6_Sarcofago>& t) {
  t.Field("hueso", &PZ_6_Sarcofago::hueso)
      .Field("padreHueso", &PZ_6_Sarcofago::padreHueso)
      .Field("_abierto", &PZ_6_Sarcofago::_abierto)
      .Field("observacion", &PZ_6_Sarcofago::observacion)
      .Field("isPuzzleUnlocked", &PZ_6_Sarcofago::isPuzzleUnlocked);
}
VG_REGISTER_COMPONENT(PZ_6_Sarcofago);

void PZ_6_Sarcofago::Interaccionar(Acciones accion, bool seSolto) {
  // Acts on the press alone, so letting go does not repeat the remark.
  if (accion != Acciones::Recoger || seSolto) return;
  IT_Cartera* c = pz::Cartera();
  if (Hueso* h = c ? c->Obtener_ElementoEnCartera<Hueso>() : nullptr) {
    // Dropped first, so the bone has left the player's slots before the sequence places it.
    h->Soltar(IT_Recogible::Caida::EjercerFuerza);
    StartSequence(Abrir());
    if (!isPuzzleUnlocked) {
      isPuzzleUnlocked = true;
      if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
    }
  } else if (!_abierto) {
    pz::Observar(observacion);
  }
}

engine::Sequence PZ_6_Sarcofago::Abrir() {
  _abierto = true;
  engine::Log::Info(gameObject()->Path() + ": the bone is laid in the sarcophagus");
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->baulAbriendose, transform().position(), 0.7f);
  engine::Transform& tapa = transform();
  for (double desde = engine::Time::time(); engine::Time::time() - desde < 1.0;) {
    // Each frame covers a share deltaTime of the way left, so the lid slows as it nears its
    // target. At 60 frames a second about 36% of the way remains after this one second, and about
    // 5% after the three of the closing.
    tapa.SetLocalPosition(glm::mix(tapa.localPosition(), posicionAbierta, engine::math::Clamp01(engine::Time::deltaTime())));
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(0.5f);
  StartSequence(ColocarHueso());
  for (double desde = engine::Time::time(); engine::Time::time() - desde < 3.0;) {
    tapa.SetLocalPosition(glm::mix(tapa.localPosition(), posicionCerrada, engine::math::Clamp01(engine::Time::deltaTime())));
    co_await engine::NextFrame();
  }
  if (engine::GameObject* h = hueso.Get()) engine::GameObject::Destroy(h);
}

engine::Sequence PZ_6_Sarcofago::ColocarHueso() {
  if (engine::GameObject* h = hueso.Get()) {
    engine::Transform& t = h->transform();
    // The parent comes first, because the local position and scale below are measured in its
    // space.
    if (engine::GameObject* padre = padreHueso.Get()) t.SetParent(&padre->transform(), false);
    t.SetEulerAngles({38.9963f, -266.792f, 181.494f});
    t.SetLocalPosition({-2.042f, 0.587f, -1.663f});
    t.SetLocalScale({65, 65, 65});
    if (engine::Rigidbody* b = h->GetComponent<engine::Rigidbody>()) {
      b->SetUseGravity(false);
      // Kinematic, the bone stays where it is laid instead of being moved by forces.
      b->SetKinematic(true);
    }
  }
  // This co_await makes the function a coroutine; without it, it would need to return a Sequence
  // itself.
  co_await engine::NextFrame();
}
