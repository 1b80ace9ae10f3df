/*
 * Runs one mirror's part of the ritual as a chain from touch to fall. A hand action reaches Tocar,
 * which picks a remark or starts the timed Vibrar; Vibrar plays the answer that _toques points at,
 * shakes the mirror and either advances the counter or calls Lanzar. Lanzar hands the mirror to
 * the physics and starts Caer, which freezes it again once it has landed. The static
 * _primerEspejoTirado is shared by the mirrors, while counter, flags and cross belong to each one.
 */
#include "game/puzzles/puzzle2/PZ_2_Espejo.h"

#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle2/PZ_2_Cruz.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void PZ_2_Espejo::Reflect(engine::TypeBuilder<PZ_2_Espejo>& t) {
  t.Field("_toques", &PZ_2_Espejo::_toques)
      .Field("_lanzado", &PZ_2_Espejo::_lanzado)
      .Field("vibrando", &PZ_2_Espejo::vibrando)
      .Field("jugador", &PZ_2_Espejo::jugador)
      .Field("boxCollider", &PZ_2_Espejo::boxCollider)
      .Field("rigidbody", &PZ_2_Espejo::rigidbody)
      .Field("lanzar", &PZ_2_Espejo::lanzar)
      .Field("rotar", &PZ_2_Espejo::rotar)
      .Field("audioSource", &PZ_2_Espejo::audioSource)
      .Field("voces", &PZ_2_Espejo::voces)
      .Field("vocesIngles", &PZ_2_Espejo::vocesIngles)
      .Field("cruz", &PZ_2_Espejo::cruz)
      .Field("llave", &PZ_2_Espejo::llave)
      .Field("observacion", &PZ_2_Espejo::observacion)
      .Field("observacion_2", &PZ_2_Espejo::observacion_2)
      .Field("observacion_3", &PZ_2_Espejo::observacion_3)
      .Operation("Tocar", &PZ_2_Espejo::Tocar)
      .Operation("Lanzar", &PZ_2_Espejo::Lanzar)
      .Operation("Desactivar_Collider", &PZ_2_Espejo::Desactivar_Collider);
}
VG_REGISTER_COMPONENT(PZ_2_Espejo);

void PZ_2_Espejo::Awake() {
  // A new game scene starts a new ritual.
  _primerEspejoTirado = false;
  if (!jugador.Get()) jugador = pz::Buscar<JG_Jugador>();
  if (!rigidbody.Get()) rigidbody = GetComponent<engine::Rigidbody>();
  if (!boxCollider.Get()) boxCollider = GetComponent<engine::BoxCollider>();
  // The size test keeps each index that was valid in voces valid after the swap; a shorter English
  // list leaves voces as it was.
  if (engine::Settings::GetString("prefsLanguage", "es") == "en" && vocesIngles.size() >= voces.size())
    voces = vocesIngles;
}

// Recomputed each frame, so a value written to VisibleParaMano elsewhere lasts only until the next
// update. With no carrier or an empty hand, mano is null and only _lanzado decides.
void PZ_2_Espejo::Update() {
  IT_Cartera* c = pz::Cartera();
  IT_Interactivo* mano = c ? c->ElementoEnCartera.Get() : nullptr;
  // Holding its own cross, the cross button stands where the hand button would.
  VisibleParaMano = mano && mano->gameObject() == cruz.Get() ? false : !_lanzado;
}

void PZ_2_Espejo::Interaccionar(Acciones accion, bool) {
  if (accion == Acciones::Recoger) Tocar();
}

// The order of the tests matters: the shared closing flag outranks anything in the hand, then any
// cross is told apart from no cross, and only then this mirror's own cross from another's.
void PZ_2_Espejo::Tocar() {
  if (_primerEspejoTirado) {
    pz::Observar(observacion_3);
    return;
  }
  IT_Cartera* c = pz::Cartera();
  if (c && c->Contiene<PZ_2_Cruz>()) {
    IT_Interactivo* mano = c->ElementoEnCartera.Get();
    if (mano && mano->gameObject() == cruz.Get()) {
      // A use during the shake is dropped; a second Vibrar would take a displaced position as its
      // origin and count the same answer twice.
      if (vibrando || _lanzado) return;
      StopSequence(vibrar);
      vibrar = StartSequence(Vibrar());
      return;
    }
    pz::Observar(observacion_2);
    return;
  }
  pz::Observar(observacion);
}

engine::Sequence PZ_2_Espejo::Vibrar() {
  vibrando = true;
  // Jolts are offsets from this saved position, so they never add up to a drift, and the mirror
  // can be put back exactly.
  const engine::Vec3 origen = transform().position();
  if (JG_Jugador* j = jugador.Get())
    if (JG_Brazo* brazo = j->brazo.Get()) brazo->ReproducirAnimacion("Cruz");
  co_await engine::WaitSeconds(0.35f);
  if (engine::AudioSource* a = audioSource.Get()) {
    // Uses 0, 1 and 2 need three clips. A missing clip costs only the sound: the shake and the
    // count go on.
    if (_toques >= 0 && _toques < static_cast<int>(voces.size())) {
      a->clip = voces[_toques];
      a->Play();
    } else {
      engine::Log::Error(gameObject()->Path() + ": no answer clip number " + std::to_string(_toques) +
                         " in voces; the mirror answers in silence");
    }
  }
  co_await engine::WaitSeconds(1.25f);
  // Eleven small jolts across the wall's plane, 0.07 s apart, out of a budget of 0.75 s.
  float restante = 0.75f;
  do {
    transform().SetPosition(origen + engine::Vec3{0, engine::Random::Range(-0.007f, 0.007f),
                                                  engine::Random::Range(-0.007f, 0.007f)});
    co_await engine::WaitSeconds(0.07f);
    restante -= 0.07f;
  } while (restante >= 0);
  transform().SetPosition(origen);
  // No wait separates this from the count below, so no touch can come in between with the old
  // counter value.
  vibrando = false;
  // The counter goes 0, 1, 2 over three uses; the third finds 2, throws the mirror and leaves 3,
  // which no longer matches.
  if (_toques == toques) {
    Lanzar();
    _toques = toques + 1;
  } else {
    ++_toques;
  }
}

void PZ_2_Espejo::Lanzar() {
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetCollisionDetection(engine::CollisionDetection::Continuous);
    // The body leaves its kinematic state before it gets velocity and spin, so that both act on a
    // simulated body.
    b->SetKinematic(false);
    b->SetUseGravity(true);
    b->SetVelocity(lanzar);
    b->SetAngularVelocity(rotar);
  }
  // Outside the rigidbody test: the key appears even if the mirror has no body to throw.
  if (engine::GameObject* l = llave.Get()) l->SetActive(true);
  _lanzado = true;
  if (Sonidos* s = Sonidos::sonidos.Get()) {
    const engine::Vec3 aqui = transform().position();
    pz::Sonar(s->metal_2, aqui, 0.7f);
    pz::Sonar(s->suspenso_1, aqui, 0.7f);
    pz::Sonar(s->voces_1, aqui, 0.2f);
  }
  _primerEspejoTirado = true;
  StartSequence(Caer());
}

// Three seconds leave the mirror time to fall and settle before it stops colliding.
engine::Sequence PZ_2_Espejo::Caer() {
  co_await engine::WaitSeconds(3.0f);
  Desactivar_Collider();
}

// Both halves belong together: with its collider off, a body still under gravity would sink
// through the floor, so it is made kinematic as well.
void PZ_2_Espejo::Desactivar_Collider() {
  if (engine::BoxCollider* c = boxCollider.Get()) c->SetEnabled(false);
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    b->SetKinematic(true);
  }
}
