/*
 * Plays a random creak when the player enters the board's trigger and, after a delay, reports a
 * noise to the doll. The sound and the alert are independent: without the audio objects the doll
 * is still alerted. The alert is also registered as an operation of its own, which skips the
 * delay.
 */
#include "game/enemy/ZC_ZonaCrujido.h"

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

void ZC_ZonaCrujido::Reflect(engine::TypeBuilder<ZC_ZonaCrujido>& t) {
  t.Field("enemigo", &ZC_ZonaCrujido::enemigo).Operation("AlertarAlEnemigo", &ZC_ZonaCrujido::AlertarAlEnemigo);
}
VG_REGISTER_COMPONENT(ZC_ZonaCrujido);

void ZC_ZonaCrujido::Awake() {
  // The scene is searched when no doll was assigned.
  if (enemigo.Get()) return;
  if (engine::Engine* e = engine::Engine::Current()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
}

void ZC_ZonaCrujido::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(ES_Tags::Jugador)) return;
  Sonidos* s = Sonidos::sonidos.Get();
  ST_Audio* audio = ST_Audio::audio.Get();
  if (s && audio) {
    ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
    audio->ReproducirAudioEnPosicion(s->Aleatorio(s->piso_cruje), transform().position(), volumen,
                                     e ? e->audioGlobal : nullptr);
  }
  // Each step on the board sends its own noise, however close together.
  StartSequence(Alertar());
}

engine::Sequence ZC_ZonaCrujido::Alertar() {
  co_await engine::WaitSeconds(retraso);
  AlertarAlEnemigo();
}

void ZC_ZonaCrujido::AlertarAlEnemigo() {
  // The noise is placed at the board, not at the player, who may have moved on during the delay.
  if (EN_Enemigo* e = enemigo.Get()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::EscucharCrujido);
}
