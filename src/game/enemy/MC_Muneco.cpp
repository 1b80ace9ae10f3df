/*
 * Rolls a chance when the player enters the toy's trigger, and on a hit plays a jerk and a sound
 * at once and reports a noise to the doll after a delay.
 */
#include "game/enemy/MC_Muneco.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

void MC_Muñeco::Reflect(engine::TypeBuilder<MC_Muñeco>& t) {
  t.Field("enemigo", &MC_Muñeco::enemigo)
      .Field("animator", &MC_Muñeco::animator)
      .Field("audioSource", &MC_Muñeco::audioSource)
      .Field("sonido", &MC_Muñeco::sonido)
      .Field("_enFuncionamiento", &MC_Muñeco::_enFuncionamiento);
}
VG_REGISTER_COMPONENT(MC_Muñeco);

void MC_Muñeco::Awake() {
  // A doll assigned beforehand wins; the scene is searched when there is none.
  if (enemigo.Get()) return;
  if (engine::Engine* e = engine::Engine::Current()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
}

void MC_Muñeco::Start() {
  // Silent at Facil; a scene started with no difficulty chosen counts as working.
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  _enFuncionamiento = !(estado && estado->dificultad == ES_EstadoJuego::Dificultad::Facil);
}

void MC_Muñeco::OnTriggerEnter(engine::Collider& other) {
  if (!_enFuncionamiento || !other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  // A draw of 50 still sets the toy off, while 51 to 99 leave it quiet.
  if (engine::Random::Range(0, 100) > probabilidad) return;
  // A new jerk replaces the call still pending.
  StopSequence(alertarEnemigo);
  // The position is passed by value, so the noise stays where the player entered even if they walk
  // on during the wait.
  alertarEnemigo = StartSequence(AlertarEnemigo(other.transform().position()));
  // The draw is 0 or 1, giving the two jerks even odds.
  if (engine::Animator* a = animator.Get()) a->Play(engine::Random::Range(0, 2) == 0 ? "Alertar_1-1" : "Alertar_2-1");
  if (engine::AudioSource* s = audioSource.Get()) {
    s->clip = sonido;
    s->Play();
  }
}

engine::Sequence MC_Muñeco::AlertarEnemigo(engine::Vec3 posicion) {
  co_await engine::WaitSeconds(retraso);
  if (EN_Enemigo* e = enemigo.Get()) e->Ruido(posicion, EN_Enemigo::EventoEspecial::EscucharMuñeco);
}
