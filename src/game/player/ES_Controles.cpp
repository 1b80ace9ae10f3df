/*
 * Routes the player's actions, from screen buttons and keyboard, to whatever should answer them.
 * Click sorts them into those for the object in use, those for the object in hand, and those
 * raised through interaccionar_Click for its listeners; the rest are dropped. Both objects are
 * read from IT_Cartera at each press, so no old one is kept here. Teclado runs every frame and
 * partly goes around Click.
 */
#include "game/player/ES_Controles.h"

#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"
#include "platform/core/Engine.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"

using Acciones = IT_Interactivo::Acciones;

void ES_Controles::Reflect(engine::TypeBuilder<ES_Controles>& t) {
  t.Operation("Click", &ES_Controles::ClickNumero);
}
VG_REGISTER_COMPONENT(ES_Controles);

void ES_Controles::Awake() { controles = this; }

void ES_Controles::ClickNumero(int32_t accion, bool seSolto) { Click(static_cast<Acciones>(accion), seSolto); }

namespace {

// Null covers both a missing IT_Cartera and nothing in use, so callers need a single check.
IT_Interactivo* EnUso() {
  IT_Cartera* c = IT_Cartera::cartera.Get();
  return c ? c->ElementoEnUso.Get() : nullptr;
}

IT_Interactivo* EnMano() {
  IT_Cartera* c = IT_Cartera::cartera.Get();
  return c ? c->ElementoEnCartera.Get() : nullptr;
}

}  // namespace

void ES_Controles::Click(Acciones accion, bool seSolto) {
  // ClickNumero casts any number it is given, so one that matches no action is dropped here.
  if (!IT_Interactivo::EsAccion(static_cast<int32_t>(accion))) return;
  switch (accion) {
    case Acciones::Acelerar:
    case Acciones::Frenar:
    case Acciones::Salir:
    case Acciones::MoverArriba:
    case Acciones::MoverAbajo:
    case Acciones::MoverIzquierda:
    case Acciones::MoverDerecha:
    case Acciones::BajarGancho:
      // With nothing in use the press is simply lost; it is not kept for later.
      if (IT_Interactivo* uso = EnUso()) uso->Interaccionar(accion, seSolto);
      break;
    case Acciones::Soltar:
    case Acciones::Llamar:
    case Acciones::Disparar:
    case Acciones::DejarEnSuelo:
    case Acciones::Casete:
      if (IT_Interactivo* mano = EnMano()) mano->Interaccionar(accion, seSolto);
      break;
    case Acciones::Recoger:
    case Acciones::Manejar:
    case Acciones::Entrar:
    case Acciones::Conducto:
      // These actions start an interaction, so there is no object in use or in hand to send them
      // to; the listeners decide who answers.
      interaccionar_Click.Raise(accion, seSolto);
      break;
    default:  // the stick, the look pad, the crouch button and the rest work on their own
      break;
  }
}

void ES_Controles::Update() {
  Teclado();
  // With something in use and no finger on the screen the arrows are all up; the claw machine
  // is the one that would care, and the dispatcher drops it like the other unrouted actions.
  if (EnUso() && engine::Input::touchCount() == 0) Click(Acciones::SinFlechas, false);
}

void ES_Controles::Teclado() {
  using engine::Input;
  // These two helpers skip the sorting in Click, so keys can send actions that Click drops, such
  // as DejarDeUsar and Usar_ObjetoRecodigo.
  auto enUso = [](Acciones a, bool seSolto) {
    if (IT_Interactivo* uso = EnUso()) uso->Interaccionar(a, seSolto);
  };
  auto enMano = [](Acciones a, bool seSolto) {
    if (IT_Interactivo* mano = EnMano()) mano->Interaccionar(a, seSolto);
  };
  // One key serves two actions, so listeners get two events in a row, Recoger first.
  if (Input::GetKeyDown("e")) {
    Click(Acciones::Recoger, false);
    Click(Acciones::Entrar, false);
  }
  if (Input::GetKeyDown("r")) {
    IT_Cartera* c = IT_Cartera::cartera.Get();
    // Letting go needs something in hand, but Salir is sent either way and reaches the object in
    // use, if there is one.
    if (c && c->ContieneAlgo()) Click(Acciones::Soltar, false);
    Click(Acciones::Salir, false);
  }
  if (Input::GetKeyDown("f")) interaccionar_Click.Raise(Acciones::Manejar, false);
  if (Input::GetKeyDown("t")) interaccionar_Click.Raise(Acciones::Entrar, false);
  const std::pair<const char*, Acciones> flechas[] = {
      {"w", Acciones::Acelerar}, {"s", Acciones::Frenar}, {"a", Acciones::MoverIzquierda}, {"d", Acciones::MoverDerecha}};
  // Press and release are both passed on, so the object can keep moving in between: "w" down sends
  // Acelerar with seSolto false, "w" up sends it with true.
  for (auto& [tecla, accion] : flechas) {
    if (Input::GetKeyDown(tecla)) enUso(accion, false);
    if (Input::GetKeyUp(tecla)) enUso(accion, true);
  }
  if (Input::GetKeyDown("g")) enUso(Acciones::DejarDeUsar, false);
  if (Input::GetKeyDown("y")) enUso(Acciones::Salir, false);
  if (Input::GetKeyDown("x")) enMano(Acciones::Usar_ObjetoRecodigo, false);
  // Space reaches both the object in use and the one in hand; each gets its own action.
  if (Input::GetKeyDown("space")) {
    enUso(Acciones::BajarGancho, false);
    enMano(Acciones::Disparar, false);
  }
  if (Input::GetKeyDown("q")) {
    // The doll's sight: it ignores the player while the flag is set.
    engine::Engine* e = engine::Engine::Current();
    EN_Enemigo* doll = e ? e->scenes().FindObjectOfType<EN_Enemigo>() : nullptr;
    // Each press flips the flag, so a second one gives the sight back. Without a doll or its
    // EN_Vision the key does nothing.
    if (EN_Vision* v = doll ? doll->vision.Get() : nullptr) v->_ignorarJugador = !v->_ignorarJugador;
  }
  if (Input::GetKeyDown("p")) {
    const auto& escenas = engine::ProjectSettings::sceneList();
    // front() needs at least one entry, so an empty scene list is ruled out first.
    if (engine::Engine* e = engine::Engine::Current(); e && !escenas.empty()) e->scenes().LoadScene(escenas.front());
  }
}
