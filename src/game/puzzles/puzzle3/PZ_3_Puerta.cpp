/*
 * Runs the scanner door as a small state machine: Estado holds 0, 1 or 2, and Update turns the lid
 * and the leaf towards the pose that number asks for. Update also opens and closes the lid by the
 * player's distance, while Interaccionar starts Escanear, which takes the plush from the hand,
 * turns it on the plate and judges it. Parpadear runs beside them from Start and plays the colour
 * clue on the light. Two flags tie them together: _escaneando holds the lid open and refuses a
 * second scan, and _desbloqueado ends the clue, the lid logic and the interaction.
 */
#include "game/puzzles/puzzle3/PZ_3_Puerta.h"

#include <algorithm>

#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle3/PZ_3_Peluche.h"
#include "game/puzzles/puzzle3/PZ_3_Peluches.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Rigidbody.h"

void PZ_3_Puerta::Reflect(engine::TypeBuilder<PZ_3_Puerta>& t) {
  t.Field("pelucheSeleccionado", &PZ_3_Puerta::pelucheSeleccionado)
      .Field("materialesDesordenados", &PZ_3_Puerta::materialesDesordenados)
      .Field("jugador", &PZ_3_Puerta::jugador)
      .Field("enemigo", &PZ_3_Puerta::enemigo)
      .Field("luz", &PZ_3_Puerta::luz)
      .Field("tapa", &PZ_3_Puerta::tapa)
      .Field("animator", &PZ_3_Puerta::animator)
      .Field("peluches", &PZ_3_Puerta::peluches)
      .Field("_escaneando", &PZ_3_Puerta::_escaneando)
      .Field("_tapaAbierta", &PZ_3_Puerta::_tapaAbierta)
      .Field("_desbloqueado", &PZ_3_Puerta::_desbloqueado)
      .Field("Estado", &PZ_3_Puerta::Estado)
      .Field("pelucheActual", &PZ_3_Puerta::pelucheActual)
      .Field("posicionPeluche", &PZ_3_Puerta::posicionPeluche)
      .Field("observacion", &PZ_3_Puerta::observacion)
      .Operation("AbrirTapa", &PZ_3_Puerta::AbrirTapa)
      .Operation("CerrarTapa", &PZ_3_Puerta::CerrarTapa);
}
VG_REGISTER_COMPONENT(PZ_3_Puerta);

namespace {

// Null when there is no IT_Cartera as well as when it yields no plush, so callers need one test.
PZ_3_Peluche* PelucheEnMano() {
  IT_Cartera* c = pz::Cartera();
  return c ? c->Obtener_ElementoEnCartera<PZ_3_Peluche>() : nullptr;
}

}  // namespace

void PZ_3_Puerta::Start() {
  pz::Nombrar(*this, "Puerta", "Door");
  StartSequence(Parpadear());
}

void PZ_3_Puerta::AsignarEstado(int32_t estado) { Estado = estado; }

void PZ_3_Puerta::AbrirTapa() {
  AsignarEstado(1);
  _tapaAbierta = true;
}

// Writes state 0, so a caller that wants the door open must assign state 2 after this call, not
// before.
void PZ_3_Puerta::CerrarTapa() {
  AsignarEstado(0);
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->abrirCajaFuerte, transform().position(), 0.6f);
  _tapaAbierta = false;
}

void PZ_3_Puerta::Update() {
  // The lid and the door ease towards the pose of the state: the lid lifts for a plush, the
  // leaf swings open once solved.
  const float dt = engine::Time::deltaTime();
  // Turns one axis, x or y as eje says, by a share of the remaining angle. At dt 0.016 the share
  // is 0.064, so a lid at 0 heading for -70 moves 4.48 degrees in that frame and less in the next.
  auto girar = [dt](engine::GameObject* o, engine::Vec3 eje, float objetivo) {
    if (!o) return;
    engine::Vec3 e = o->transform().localEulerAngles();
    float& a = eje.x != 0 ? e.x : e.y;
    // Angles above 180 are folded to negative ones: an open lid read as 290 becomes -70. Without
    // this the easing would take the long way round.
    float actual = a > 180 ? a - 360 : a;
    // The clamp makes a frame longer than a quarter of a second land on the target instead of
    // overshooting it.
    actual += (objetivo - actual) * std::clamp(4 * dt, 0.0f, 1.0f);
    a = actual;
    o->transform().SetLocalRotation(engine::math::FromEulerDegrees(e));
  };
  girar(tapa.Get(), {1, 0, 0}, Estado >= 1 && Estado != 2 ? -70.0f : 0.0f);
  girar(animator.Get(), {0, 1, 0}, Estado == 2 ? -100.0f : 0.0f);
  // Placed after the easing, so the leaf goes on swinging once the puzzle is solved.
  if (_desbloqueado) {
    VisibleParaMano = false;
    return;
  }
  VisibleParaMano = true;
  engine::GameObject* j = jugador.Get();
  // With no player set the distance counts as huge, which closes the lid and hides the door from
  // the hand.
  const float distancia = j ? glm::distance(j->transform().position(), transform().position()) : 1e9f;
  if (distancia < 2.0f) {
    if (PelucheEnMano() && !_tapaAbierta) AbrirTapa();
  } else {
    // A scan in progress keeps the lid open even if the player walks off; Escanear closes it when
    // it has judged the plush.
    if (_tapaAbierta && !_escaneando) CerrarTapa();
    VisibleParaMano = false;
  }
}

void PZ_3_Puerta::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger || _desbloqueado) return;
  if (PelucheEnMano()) {
    // Press and release both get here, as seSolto is not read. The flag makes the second one
    // harmless: the hand is empty by then, and no remark is shown during a scan.
    if (!_escaneando) {
      StopSequence(escanear);
      escanear = StartSequence(Escanear());
    }
  } else if (!_escaneando) {
    pz::Observar(observacion);
  }
}

engine::Sequence PZ_3_Puerta::Escanear() {
  _escaneando = true;
  Sonidos* s = Sonidos::sonidos.Get();
  if (s) pz::Sonar(s->colocarObjeto, transform().position(), 0.3f);
  PZ_3_Peluche* p = PelucheEnMano();
  pelucheActual = p;
  engine::GameObject* plato = posicionPeluche.Get();
  if (p) {
    // Let go first, so that the layer, body settings and parent set below have the last word.
    p->Soltar(IT_Recogible::Caida::EjercerFuerza);
    p->gameObject()->SetLayer(0);
    if (engine::Rigidbody* b = p->rigidbody.Get()) {
      b->SetCollisionDetection(engine::CollisionDetection::Discrete);
      b->SetUseGravity(false);
      b->SetKinematic(true);
    }
    // As a child of the plate the plush is carried round by the plate's rotation.
    if (plato) p->transform().SetParent(&plato->transform(), false);
    p->transform().SetLocalPosition(p->posicionEnCaja);
    p->transform().SetLocalRotation(engine::math::FromEulerDegrees({90, 0, 0}));
  }
  // Three seconds at 30 degrees a second: about a quarter turn.
  for (float t = 0; t < 3.0f; t += engine::Time::deltaTime()) {
    if (plato) plato->transform().Rotate({0, 30 * engine::Time::deltaTime(), 0}, true);
    co_await engine::NextFrame();
  }
  // Fetched again through the reference, since the plush may have gone during the wait; then
  // neither branch runs.
  p = pelucheActual.Get();
  if (p && p->Seleccionado) {
    _desbloqueado = true;
    CerrarTapa();
    // Must follow CerrarTapa, which has just set the state to 0; the other way round the leaf
    // would stay shut.
    AsignarEstado(2);
    VisibleParaMano = false;
    engine::Log::Info(gameObject()->Path() + ": the wished plush, the door opens");
    if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
  } else if (p) {
    if (s) pz::Sonar(s->expulsar_muñeco, transform().position(), 0.4f);
    // Undoes the set-up of the scan: off the plate, back on the interactive layer, and the body
    // dynamic again before it gets its push.
    p->transform().SetParent(nullptr, true);
    p->gameObject()->SetLayer(engine::ProjectSettings::NameToLayer(ES_Tags::Interactivo));
    if (engine::Rigidbody* b = p->rigidbody.Get()) {
      b->SetCollisionDetection(engine::CollisionDetection::Continuous);
      b->SetUseGravity(true);
      b->SetKinematic(false);
      b->SetVelocity({-3, 0, 0});
    }
    CerrarTapa();
    engine::Log::Info(gameObject()->Path() + ": not the wished plush, thrown back out");
    if (EN_Enemigo* e = enemigo.Get()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::Nulo);
  }
  _escaneando = false;
}

engine::Sequence PZ_3_Puerta::Parpadear() {
  while (!_desbloqueado) {
    // The colours may not have been handed over yet when this starts. Yielding a frame here keeps
    // the loop from spinning without end.
    if (materialesDesordenados.empty()) {
      co_await engine::NextFrame();
      continue;
    }
    for (size_t i = 0; i < materialesDesordenados.size() && !_desbloqueado; ++i) {
      if (engine::MeshRenderer* r = luz.Get()) r->SetMaterial(materialesDesordenados[i]);
      // The clue is in the timing: with four colours and pelucheSeleccionado 2, the third stays
      // for 0.5 s and the others for 0.35 s, about 1.55 s a round.
      co_await engine::WaitSeconds(static_cast<int32_t>(i) == pelucheSeleccionado ? 0.5f : 0.35f);
    }
    co_await engine::NextFrame();
  }
  PZ_3_Peluches* set = peluches.Get();
  // Takes the third entry of the set's own list, not of the shuffled one, hence the check for more
  // than two.
  if (engine::MeshRenderer* r = luz.Get(); r && set && set->materiales.size() > 2) r->SetMaterial(set->materiales[2]);
  for (;;) {
    if (engine::MeshRenderer* r = luz.Get()) r->transform().Rotate({0, -110 * engine::Time::deltaTime(), 0}, false);
    co_await engine::NextFrame();
  }
}
