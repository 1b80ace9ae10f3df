/*
 * Turns solved puzzles into an exit. Start clears the count, works out how many puzzles the
 * difficulty needs and activates just those; solved puzzles then add to the count through
 * puerta_Final. Update polls the count and, once it reaches the total, makes the door usable and
 * clears the doorway. Interacting starts Salida, which reports the achievements, mutes the game,
 * plays two sounds and asks for the win scene.
 */
#include "game/puzzles/final/PZ_Puerta_Final.h"

#include <optional>

#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/player/JG_Jugador.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeRegistration.h"

void PZ_Puerta_Final::Reflect(engine::TypeBuilder<PZ_Puerta_Final>& t) {
  t.Field("jugador", &PZ_Puerta_Final::jugador)
      .Field("audioTotal", &PZ_Puerta_Final::audioTotal)
      .Field("colliderPuerta", &PZ_Puerta_Final::colliderPuerta)
      .Field("fondoNegro", &PZ_Puerta_Final::fondoNegro)
      .Field("enemigo", &PZ_Puerta_Final::enemigo)
      .Field("bloqueo", &PZ_Puerta_Final::bloqueo)
      .Field("puzles_Desbloqueados", &PZ_Puerta_Final::puzles_Desbloqueados)
      .Field("_desbloqueando", &PZ_Puerta_Final::_desbloqueando)
      .Field("puzlesTotales", &PZ_Puerta_Final::puzlesTotales)
      .Field("puzle1", &PZ_Puerta_Final::puzle1)
      .Field("puzle2", &PZ_Puerta_Final::puzle2)
      .Field("puzle3", &PZ_Puerta_Final::puzle3)
      .Field("puzle4", &PZ_Puerta_Final::puzle4)
      .Field("puzle5", &PZ_Puerta_Final::puzle5)
      .Field("puzle6", &PZ_Puerta_Final::puzle6)
      .Operation("Nuevo_Puzle_Desbloqueado", &PZ_Puerta_Final::Nuevo_Puzle_Desbloqueado)
      .Operation("Puerta_Desbloqueada", &PZ_Puerta_Final::Puerta_Desbloqueada)
      .Operation("Abrir_Puerta", &PZ_Puerta_Final::Abrir_Puerta);
}
VG_REGISTER_COMPONENT(PZ_Puerta_Final);

namespace {

std::optional<ES_EstadoJuego::Dificultad> Dificultad() {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  return e ? e->dificultad : std::nullopt;
}

}  // namespace

// Set in Awake, ahead of Start, so the door can be found before play begins; the latest door to
// wake replaces the one before.
void PZ_Puerta_Final::Awake() { puerta_Final = this; }

// The result must equal the number of true entries PuzlesEnJuego gives for the same difficulty:
// with a larger total, solving each active puzzle once would not unlock the door.
int32_t PZ_Puerta_Final::ObtenerPuzlesTotales() const {
  using D = ES_EstadoJuego::Dificultad;
  // With no game state or no difficulty chosen, the easy setting applies, here and in
  // PuzlesEnJuego.
  switch (Dificultad().value_or(D::Facil)) {
    case D::Extremo:
    case D::Fantasma:
      return 6;
    case D::Dificil:
      return 4;
    case D::Normal:
      return 3;
    case D::Facil:
      return 2;
  }
  return 2;
}

// The set is not simply the first so many puzzles: Normal skips puzzle 2 and plays 1, 3 and 4, and
// Facil plays 1 and 3.
std::array<bool, 6> PZ_Puerta_Final::PuzlesEnJuego() const {
  using D = ES_EstadoJuego::Dificultad;
  switch (Dificultad().value_or(D::Facil)) {
    case D::Extremo:
    case D::Fantasma:
      return {true, true, true, true, true, true};
    case D::Dificil:
      return {true, true, true, true, false, false};
    case D::Normal:
      return {true, false, true, true, false, false};
    case D::Facil:
      return {true, false, true, false, false, false};
  }
  return {true, false, true, false, false, false};
}

// An unset reference comes back as null but keeps its slot, so index 0 stays puzzle 1, in line
// with PuzlesEnJuego.
std::array<engine::GameObject*, 6> PZ_Puerta_Final::Puzles() const {
  return {puzle1.Get(), puzle2.Get(), puzle3.Get(), puzle4.Get(), puzle5.Get(), puzle6.Get()};
}

void PZ_Puerta_Final::Desactivar_Todos() {
  for (engine::GameObject* p : Puzles())
    if (p) p->SetActive(false);
}

void PZ_Puerta_Final::Start() {
  pz::Nombrar(*this, "Puerta", "Door");
  puzles_Desbloqueados = 0;
  puzlesTotales = ObtenerPuzlesTotales();
  // All go off first, so a puzzle left active in the scene but outside this difficulty does not
  // stay in play.
  Desactivar_Todos();
  const auto enJuego = PuzlesEnJuego();
  const auto puzles = Puzles();
  for (size_t i = 0; i < puzles.size(); ++i)
    if (puzles[i] && enJuego[i]) puzles[i]->SetActive(true);
}

void PZ_Puerta_Final::Update() {
  VisibleParaMano = Puerta_Desbloqueada();
  if (!VisibleParaMano) return;
  static const int interactivo = engine::ProjectSettings::NameToLayer(ES_Tags::Interactivo);
  // The layer doubles as the mark that the door has been unlocked, so the switch and the log line
  // don't repeat on each frame.
  if (gameObject()->layer() != interactivo) {
    gameObject()->SetLayer(interactivo);
    engine::Log::Info(gameObject()->Path() + ": unlocked, " + std::to_string(puzles_Desbloqueados) + " of " +
                      std::to_string(puzlesTotales) + " puzzles solved");
  }
  if (engine::Collider* c = colliderPuerta.Get(); c && !c->enabled()) c->SetEnabled(true);
  if (engine::GameObject* b = bloqueo.Get(); b && b->activeSelf()) b->SetActive(false);
}

void PZ_Puerta_Final::Interaccionar(Acciones, bool) { Abrir_Puerta(); }

void PZ_Puerta_Final::Abrir_Puerta() {
  // Interaccionar forwards any action, press or release, so this flag is what keeps a second exit
  // from starting while the first one runs.
  if (_desbloqueando || !Puerta_Desbloqueada()) return;
  _desbloqueando = true;
  StartSequence(Salida());
}

engine::Sequence PZ_Puerta_Final::Salida() {
  if (IN_ILogrosSalida* l = logros) {
    JG_Jugador* j = jugador.Get();
    l->Comprobar_Logro_11_Tiempo_Limite(j ? j->tiempoDeJuego : 0.0f);
    l->Comprobar_Logro_12_Experto();
    l->Comprobar_Logro_14_Gatos_Fantasmas();
  }
  if (engine::GameObject* e = enemigo.Get()) e->SetActive(false);
  if (engine::GameObject* f = fondoNegro.Get()) f->SetActive(true);
  if (engine::AudioMixerGroup* g = audioTotal)
    if (engine::AudioMixer* m = g->audioMixer()) m->SetFloat("AudioGeneral_Volumen", -80.0f);
  engine::Log::Info(gameObject()->Path() + ": the player leaves the house");
  Sonidos* s = Sonidos::sonidos.Get();
  // The game's own sound is silenced; the door's two sounds go through no group.
  ST_Audio* audio = ST_Audio::audio.Get();
  if (audio && s && s->puerta_abriendose_y_rechinando)
    audio->ReproducirAudioEnPosicion(s->puerta_abriendose_y_rechinando, transform().position(), 0.3f, nullptr);
  co_await engine::WaitSeconds(1.3f);
  if (audio && s && s->estas_muerto) audio->ReproducirAudioEnPosicion(s->estas_muerto, transform().position(), 0.4f, nullptr);
  co_await engine::WaitSeconds(2.2f);
  // The load is requested 1.3 + 2.2 = 3.5 s after the exit began; until then the backdrop stays up
  // and the mixer stays at -80 dB.
  if (ES_EscenaCargando* c = ES_EscenaCargando::DeLaEscena()) c->CargarEscenaAsyncronica("EscenaGanar");
}
