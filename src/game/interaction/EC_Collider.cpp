/*
 * Moves the player into and out of a hiding place. Interaccionar sorts the actions: leaving calls
 * Salir, while entering either shows a remark or calls Entrar. Entrar and Salir are a matched pair
 * that switch the cameras, the player's state, the arm, the slot in use and the offered actions,
 * so a change to one needs its counterpart in the other. _dentro records which side of the pair is
 * in force.
 */
#include "game/interaction/EC_Collider.h"

#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void EC_Collider::Reflect(engine::TypeBuilder<EC_Collider>& t) {
  t.Field("jugador", &EC_Collider::jugador)
      .Field("enemigo", &EC_Collider::enemigo)
      .Field("brazo", &EC_Collider::brazo)
      .Field("camara", &EC_Collider::camara)
      .Field("observacion", &EC_Collider::observacion)
      .Field("_dentro", &EC_Collider::_dentro)
      .Operation("Entrar", &EC_Collider::Entrar)
      .Operation("Salir", &EC_Collider::Salir);
}
VG_REGISTER_COMPONENT(EC_Collider);

void EC_Collider::Awake() {
  if (engine::Engine* e = engine::Engine::Current()) {
    if (!jugador.Get()) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
    if (!enemigo.Get()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
    if (!brazo.Get()) brazo = e->scenes().FindObjectOfType<JG_Brazo>(true);
  }
  // The child count is checked first because a place without children has no camera object to
  // take.
  if (!camara.Get() && transform().childCount() > 0) camara = transform().GetChild(0)->gameObject();
}

void EC_Collider::Interaccionar(Acciones accion, bool seSolto) {
  if (accion == Acciones::Salir) {
    if (_dentro) Salir();
  } else if (accion == Acciones::Entrar) {
    EN_Enemigo* e = enemigo.Get();
    // Only entering is refused while the enemy has a fixed target; leaving is still possible. The
    // test is here and not in Entrar, so a direct call to Entrar skips it.
    if (e && e->ObjetivoConstante.has_value()) {
      UI_Canvas* canvas = UI_Canvas::canvas.Get();
      if (UI_Observacion* caja = canvas ? canvas->observacion.Get() : nullptr) caja->Observar(observacion);
    } else if (!_dentro) {
      Entrar();
    }
  }
}

void EC_Collider::Entrar() {
  JG_Jugador* j = jugador.Get();
  // One place at a time; a player already hidden (here, in another place, in a duct) or being
  // killed stays where it is.
  if (_dentro || !j || j->Escondido || !j->Reactivado) return;
  // Activating the object also starts its EC_Camara through OnEnable, which makes it the scene's
  // main camera; the player's own camera is switched off further down.
  if (engine::GameObject* c = camara.Get()) c->SetActive(true);
  j->Escondido = true;
  j->Obstaculo(false);
  j->BloquearMovimiento();
  if (engine::Camera* c = j->camaraJugador.Get()) c->SetEnabled(false);
  if (JG_Brazo* b = brazo.Get()) b->Escondido(true);
  Sonidos* s = Sonidos::sonidos.Get();
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.Get();
  if (ST_Audio* audio = ST_Audio::audio.Get(); audio && s && s->agarrarObjeto_1)
    audio->ReproducirAudioEnPosicion(s->agarrarObjeto_1, transform().position(), volumenEntrar,
                                     estado ? estado->audioGlobal : nullptr);
  // Records this place as the object in use, which Salir checks before emptying the slot.
  if (IT_Cartera* cartera = IT_Cartera::cartera.Get()) cartera->Asignar_ElementoEnUso(this);
  AsignarAcciones({Acciones::Salir, Acciones::MirarAlrededor});
  _dentro = true;
}

void EC_Collider::Salir() {
  // Leaving twice, or without having entered, must not unblock a player whom something else is
  // holding.
  if (!_dentro) return;
  if (engine::GameObject* c = camara.Get()) c->SetActive(false);
  JG_Jugador* j = jugador.Get();
  // The player may be gone by now; the arm, slot, actions and _dentro are still reset.
  if (j) {
    j->Escondido = false;
    j->Obstaculo(true);
    j->DesbloquearMovimiento();
    if (engine::Camera* c = j->camaraJugador.Get()) c->SetEnabled(true);
  }
  if (JG_Brazo* b = brazo.Get()) b->Escondido(false);
  // The slot is emptied only if it still holds this place, so another object put in use meanwhile
  // is not dropped.
  if (IT_Cartera* cartera = IT_Cartera::cartera.Get(); cartera && cartera->ElementoEnUso.Get() == this)
    cartera->Quitar_ElementoEnUso();
  AsignarAcciones(AccionesPredeterminadas);
  _dentro = false;
}
