/*
 * Walks a cat round a list of route points with a navigation agent, and lets it open doors,
 * scratch the player and die. Start first asks whether the difficulty allows this cat, then
 * launches two lasting sequences, the round and the occasional purring; doors, attacks and the
 * player's slow-down run as further sequences beside them. They share _muerto, _abriendoPuerta and
 * _atacando, and halt or release the agent through Movimiento. Death stops the door and attack
 * sequences outright, while the round and the purring end themselves when they next see _muerto.
 * Attacks and death also send a noise to the enemy.
 */
#include "game/creatures/GT_Gato.h"

#include <algorithm>
#include <cmath>

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Puerta.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/player/JG_Jugador.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"

using Dificultad = ES_EstadoJuego::Dificultad;

void GT_Gato::Reflect(engine::TypeBuilder<GT_Gato>& t) {
  t.Field("jugador", &GT_Gato::jugador)
      .Field("agente", &GT_Gato::agente)
      .Field("puntosDeRecorrido", &GT_Gato::puntosDeRecorrido)
      .Field("animator", &GT_Gato::animator)
      .Field("sangre", &GT_Gato::sangre)
      .Field("audioSource", &GT_Gato::audioSource)
      .Field("gato", &GT_Gato::gato)
      .Field("gritoMorir", &GT_Gato::gritoMorir)
      .Field("_muerto", &GT_Gato::_muerto)
      .Field("_posicionActual", &GT_Gato::_posicionActual)
      .Field("_abriendoPuerta", &GT_Gato::_abriendoPuerta)
      .Field("_atacando", &GT_Gato::_atacando)
      .Field("_ruidos", &GT_Gato::_ruidos)
      .Field("_sonidos", &GT_Gato::_sonidos)
      .Operation("Morir", &GT_Gato::Morir)
      .Operation("AumentarVelocidadDelGatoF", &GT_Gato::AumentarVelocidadDelGatoF)
      .Operation("ActualizarDestino", &GT_Gato::ActualizarDestino)
      .Operation("Movimiento", &GT_Gato::Movimiento)
      .Operation("ComprobarActivacion", &GT_Gato::ComprobarActivacion)
      .Operation("SumarPuntoActual", &GT_Gato::SumarPuntoActual)
      .Operation("DestinoActual", &GT_Gato::DestinoActual)
      .Operation("BajandoVelocidad", &GT_Gato::BajandoVelocidad);
}
VG_REGISTER_COMPONENT(GT_Gato);

namespace {

/// The player's slow-downs in progress, of every cat: the speeds come back when the last ends.
int ralentizaciones = 0;

// Counts one slow-down for as long as the object lives. Held as a local of BajarVelocidadJugador,
// it gives the count back however that sequence ends, including an early co_return. A copy would
// lower the count twice for one increase, so copying is disabled.
struct Ralentizacion {
  Ralentizacion() { ++ralentizaciones; }
  ~Ralentizacion() { --ralentizaciones; }
  Ralentizacion(const Ralentizacion&) = delete;
  Ralentizacion& operator=(const Ralentizacion&) = delete;
};

}  // namespace

void GT_Gato::Awake() {
  if (!agente.Get()) agente = gameObject()->GetComponent<engine::NavMeshAgent>();
}

void GT_Gato::Start() {
  if (engine::Engine* e = engine::Engine::Current()) {
    if (!jugador.Get()) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
    enemigo_ = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  }
  // A cat the difficulty leaves out has just been deactivated, so neither of its lasting sequences
  // is started.
  if (!ComprobarActivacion()) return;
  StartSequence(MovimientoGeneral());
  StartSequence(Ronronear());
}

void GT_Gato::Update() {
  // The clips pick walking, running or sitting from the pace.
  engine::Animator* a = animator.Get();
  const engine::NavMeshAgent* n = agente.Get();
  // An agent that is switched off counts as standing still. After death the parameter is no longer
  // written, so the pace does not compete with the death animation.
  if (a && n && !_muerto) a->SetFloat("velocidad", n->isActiveAndEnabled() ? glm::length(n->velocity()) : 0.0f);
}

// Decides by difficulty whether this cat takes part, and deactivates its object if not: none on
// Facil and Normal, only Gato1 on Dificil, every cat on Extremo and Fantasma. Without a game state
// or a chosen difficulty the cat stays.
bool GT_Gato::ComprobarActivacion() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  if (!estado || !estado->dificultad) return true;
  switch (*estado->dificultad) {
    case Dificultad::Dificil:
      if (gato == Gato::Gato1) return true;
      gameObject()->SetActive(false);
      return false;
    case Dificultad::Normal:
    case Dificultad::Facil:
      gameObject()->SetActive(false);
      return false;
    case Dificultad::Extremo:
    case Dificultad::Fantasma:
      return true;
  }
  return true;
}

// Looks the enemy up again whenever the stored reference is empty, so one that was not there at
// Start can still be found. The result may be null, and callers test it.
EN_Enemigo* GT_Gato::Enemigo() {
  if (!enemigo_.Get())
    if (engine::Engine* e = engine::Engine::Current()) enemigo_ = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  return enemigo_.Get();
}

// ------------------------------------------------------------------ the round

void GT_Gato::SumarPuntoActual() {
  const int32_t n = static_cast<int32_t>(puntosDeRecorrido.size());
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  const bool todos = !estado || !estado->dificultad || *estado->dificultad == Dificultad::Extremo ||
                     *estado->dificultad == Dificultad::Fantasma;
  // Below Extremo the last two points of the round are left out.
  const int32_t ultimo = std::max(0, todos ? n - 1 : n - 3);
  // With six points the index runs 0 to 5 and then back to 0; below Extremo ultimo is 3, so it
  // runs 0 to 3. With three points or fewer below Extremo, ultimo is 0 and the index stays at 0.
  // The >= also brings an index beyond the end back to 0.
  _posicionActual = _posicionActual >= ultimo ? 0 : _posicionActual + 1;
}

// Without an agent the cat's own position is the answer, so callers always get a usable point.
engine::Vec3 GT_Gato::DestinoActual() const {
  const engine::NavMeshAgent* a = agente.Get();
  return a ? a->destination() : transform().position();
}

// Without an agent this is false, so the round waits instead of stepping through its points.
bool GT_Gato::EnDestino(const engine::Vec3& posicion) const {
  const engine::NavMeshAgent* a = agente.Get();
  // The agent halts within its stopping distance along the path; a hair more in a straight line
  // still counts, or a float's rounding would keep the cat waiting at a point it reached.
  return a && glm::distance(transform().position(), posicion) <= a->stoppingDistance + 0.05f;
}

// Only a complete path counts; one that leads part of the way is refused, or the cat would halt
// short of the point and the round would not go on. Each call overwrites _ruta.
bool GT_Gato::RutaPosible(const engine::Vec3& posicion) {
  engine::NavMeshAgent* a = agente.Get();
  if (!a || !a->CalculatePath(posicion, _ruta)) return false;
  return _ruta.status() == engine::NavMeshPathStatus::Complete;
}

// Tells whether a route point can be walked to now, and hands back its position. posicion is
// written before the path is tested, so it means something only when the result is true.
// inalcanzables_ just keeps each index from being logged twice; it does not rule the point out, so
// a point that becomes reachable later is used again.
bool GT_Gato::PuntoAlcanzable(int32_t indice, engine::Vec3* posicion) {
  if (indice < 0 || indice >= static_cast<int32_t>(puntosDeRecorrido.size())) return false;
  engine::GameObject* punto = puntosDeRecorrido[indice].Get();
  if (!punto) {
    if (inalcanzables_.insert(indice).second)
      engine::Log::Error(gameObject()->Path() + ": route point " + std::to_string(indice) + " is missing; skipped");
    return false;
  }
  *posicion = punto->transform().position();
  if (RutaPosible(*posicion)) return true;
  if (inalcanzables_.insert(indice).second)
    engine::Log::Error(gameObject()->Path() + ": route point '" + punto->Path() + "' cannot be reached; skipped");
  return false;
}

// Runs the round until the cat dies. The first search tries the current point before stepping on,
// so the cat starts where _posicionActual says; later searches step first, because the current
// point has just been reached. Each search makes at most n tries, which keeps a round without
// reachable points from looping forever within one frame.
engine::Sequence GT_Gato::MovimientoGeneral() {
  const int32_t n = static_cast<int32_t>(puntosDeRecorrido.size());
  if (n == 0) {
    engine::Log::Error(gameObject()->Path() + ": GT_Gato.puntosDeRecorrido is empty; the cat stays where it is");
    co_return;
  }
  engine::Vec3 destino{0, 0, 0};
  // The first reachable point of the round, from the current one; a round with none reachable
  // waits a second and looks again rather than spinning.
  for (;;) {
    bool hallado = false;
    for (int32_t intento = 0; intento < n && !hallado; ++intento) {
      hallado = PuntoAlcanzable(_posicionActual, &destino);
      if (!hallado) SumarPuntoActual();
    }
    if (hallado) break;
    co_await engine::WaitSeconds(1.0f);
    if (_muerto) co_return;
  }
  ActualizarDestino(destino);
  for (;;) {
    if (_muerto) co_return;
    // Arrival is measured against the agent's present destination, not the route point, so a
    // destination set through ActualizarDestino from elsewhere is walked to first and the round
    // resumes from there.
    if (EnDestino(DestinoActual())) {
      // Reaching a destination ends any run that AumentarVelocidadDelGato began.
      if (engine::NavMeshAgent* a = agente.Get()) a->speed = velocidadCaminar;
      bool hallado = false;
      for (int32_t intento = 0; intento < n && !hallado; ++intento) {
        SumarPuntoActual();
        hallado = PuntoAlcanzable(_posicionActual, &destino);
      }
      // If no point can be reached, the old destination stays and the search is repeated on the
      // next frame.
      if (hallado) ActualizarDestino(destino);
    }
    co_await engine::NextFrame();
  }
}

// Does nothing while the agent is off, which is the state Morir leaves it in.
void GT_Gato::ActualizarDestino(engine::Vec3 posicion) {
  if (engine::NavMeshAgent* a = agente.Get(); a && a->isActiveAndEnabled()) a->SetDestination(posicion);
}

// True lets the agent walk and false halts it, the reverse of what SetStopped takes. The round
// sequence keeps running while the agent is halted.
void GT_Gato::Movimiento(bool agenteEnMovimiento) {
  if (engine::NavMeshAgent* a = agente.Get(); a && a->isActiveAndEnabled()) a->SetStopped(!agenteEnMovimiento);
}

void GT_Gato::AumentarVelocidadDelGatoF() {
  if (_muerto) return;
  StartSequence(AumentarVelocidadDelGato());
}

// There is no timer: the running speed lasts until the round sees the cat at its destination and
// sets the walking speed again.
engine::Sequence GT_Gato::AumentarVelocidadDelGato() {
  if (engine::NavMeshAgent* a = agente.Get()) a->speed = velocidadCorrer;
  co_return;
}

// ------------------------------------------------------------------ looks and sounds

void GT_Gato::ResetearTriggers() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  for (const char* t : {"Caminar", "Atacar1", "Atacar2", "Morir"}) a->ResetTrigger(t);
}

// Clears all four triggers first, so that one set earlier and not yet used cannot fire after the
// new one. The names are indexed by the enum's value, so their order must follow Animaciones, and
// a new animation must also be added to the list in ResetearTriggers.
void GT_Gato::ReproducirAnimacion(Animaciones animacion) {
  ResetearTriggers();
  static const char* const nombres[] = {"Caminar", "Atacar1", "Atacar2", "Morir"};
  const int i = static_cast<int>(animacion);
  if (engine::Animator* a = animator.Get(); a && i >= 0 && i < 4) a->SetTrigger(nombres[i]);
}

// Purrs, attack sounds and the death cry share this one source, so the latest call replaces the
// clip before it. A missing clip leaves the source untouched.
void GT_Gato::Sonar(const engine::AudioClipPtr& clip, float volumen) {
  engine::AudioSource* s = audioSource.Get();
  if (!s || !clip) return;
  s->clip = clip;
  s->volume = volumen;
  s->Play();
}

engine::Sequence GT_Gato::Ronronear() {
  for (;;) {
    co_await engine::WaitSeconds(engine::Random::Range(25.0f, 35.0f));
    // The purr is held back until the source is quiet and the cat is neither at a door nor
    // attacking. _muerto also ends this wait, so that a dead cat's sequence can finish at the
    // check below.
    co_await engine::WaitUntil([this] {
      const engine::AudioSource* s = audioSource.Get();
      return _muerto || !((s && s->isPlaying()) || _abriendoPuerta || _atacando);
    });
    if (_muerto) co_return;
    Sonidos* sonidos = Sonidos::sonidos.Get();
    if (!sonidos) continue;
    ++_sonidos;
    Sonar(engine::Random::Range(0, 2) == 0 ? sonidos->ronroneo : sonidos->maullido, 0.3f);
  }
}

// ------------------------------------------------------------------ doors

void GT_Gato::AbrirPuerta(IT_Puerta* puerta) {
  // A cat already busy with a door ignores further calls, so two openings do not overlap.
  if (_abriendoPuerta || !puerta) return;
  abrirPuerta_ = StartSequence(_AbrirPuerta(engine::Ref<IT_Puerta>(puerta)));
}

// Takes a reference instead of a pointer because the door may disappear during the waits; it is
// fetched again after each one. The scratch sounds at 0.7 seconds, the door is used at 0.8 and the
// cat walks on at 1.75, whether or not the door is still there.
engine::Sequence GT_Gato::_AbrirPuerta(engine::Ref<IT_Puerta> ref) {
  IT_Puerta* puerta = ref.Get();
  if (_muerto || !puerta) co_return;
  // An open door lets it by; a locked or blocked one it cannot open (and a player's remark about
  // it must not pop up because a cat brushed past).
  if (puerta->_abierta || puerta->Consultar_CerradaConLlave() || puerta->bloqueada) co_return;
  _abriendoPuerta = true;
  Movimiento(false);
  ReproducirAnimacion(Animaciones::Atacar2);
  co_await engine::WaitSeconds(0.7f);
  if (Sonidos* s = Sonidos::sonidos.Get(); s && s->razguñada && ref.Get())
    if (ST_Audio* audio = ST_Audio::audio.Get()) {
      ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
      audio->ReproducirAudioEnPosicion(s->razguñada, ref->transform().position(), 0.4f, e ? e->audioGlobal : nullptr);
    }
  co_await engine::WaitSeconds(0.1f);
  // Someone else may have opened the door during the 0.8 seconds, so its state is read again and
  // an open door is left alone.
  if (IT_Puerta* p = ref.Get(); p && !p->_abierta) p->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
  co_await engine::WaitSeconds(0.95f);
  Movimiento(true);
  ReproducirAnimacion(Animaciones::Caminar);
  _abriendoPuerta = false;
}

// ------------------------------------------------------------------ the attack

void GT_Gato::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  if (!otro || !otro->CompareTag(ES_Tags::Jugador) || _atacando) return;
  atacar_ = StartSequence(AtacarAlJugador());
}

// Runs one attack: halt, slow the player, turn, alert the enemy, pause a second, walk on. A dead
// cat or a hidden player ends it before anything has changed. j is used only before the first
// wait, so the direction is fixed at the start and the cat does not follow a player who moves
// during the turn.
engine::Sequence GT_Gato::AtacarAlJugador() {
  JG_Jugador* j = jugador.Get();
  if (_muerto || !j || j->Escondido) co_return;
  if (ES_Logros_Activador* l = ES_Logros_Activador::logrosActivador.Get()) l->Gato_Ataco();
  _atacando = true;
  Movimiento(false);
  ReproducirAnimacion(Animaciones::Atacar1);
  if (Sonidos* s = Sonidos::sonidos.Get()) Sonar(s->gato_atacar, 0.3f);
  // A slow-down this cat started earlier is stopped first, so that its fade-out and its return of
  // the speeds do not cut into the new one.
  StopSequence(_bajarVelocidadJugador);
  _bajarVelocidadJugador = StartSequence(BajarVelocidadJugador());

  // Turn to face the player in a fifth of a second, about the vertical only; half-way round the
  // screech carries to the doll.
  const engine::Quat inicio = transform().rotation();
  engine::Vec3 d = j->transform().position() - transform().position();
  d.y = 0;
  // With the player straight above or below, the flattened direction has almost no length and
  // cannot be normalised, so the cat keeps its present rotation.
  const engine::Quat final = glm::length(d) > 1e-4f ? engine::math::LookRotation(glm::normalize(d)) : inicio;
  bool avisado = false;
  // t goes from 0 to 1 in 0.2 seconds: a frame of 0.02 seconds adds 0.1, so the turn takes about
  // ten frames.
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / 0.2f) {
    if (t > 0.5f && !avisado) {
      avisado = true;
      ++_ruidos;
      if (EN_Enemigo* e = Enemigo()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::GatoAtaca);
    }
    const engine::Vec3 e = engine::math::ToEulerDegrees(glm::slerp(inicio, final, t));
    const engine::Vec3 actual = transform().eulerAngles();
    transform().SetEulerAngles({actual.x, e.y, actual.z});
    co_await engine::NextFrame();
  }
  // A frame of 0.2 seconds or more can carry t from 0 past 1 without a pass beyond the half-way
  // mark; the noise is then sent here, so each completed turn alerts once.
  if (!avisado) {
    ++_ruidos;
    if (EN_Enemigo* e = Enemigo()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::GatoAtaca);
  }
  // The loop ends before drawing t = 1, so the final rotation is set outright.
  transform().SetRotation(final);
  co_await engine::WaitSeconds(1.0f);
  Movimiento(true);
  ReproducirAnimacion(Animaciones::Caminar);
  _atacando = false;
}

// Halves the player's speeds, fades the blood overlay in over 0.1 seconds, holds it for
// duracionSangre, fades it out over 0.5 and then gives the speeds back. References are fetched
// again after each wait because their objects may be gone by then.
engine::Sequence GT_Gato::BajarVelocidadJugador() {
  Ralentizacion enCurso;
  JG_Jugador* j = jugador.Get();
  if (!j) co_return;
  if (engine::FirstPersonController* c = j->fp_Controller.Get()) {
    // Half of the starting speed, not of the current one, so repeated scratches do not add up: a
    // start of 4 gives 2 each time.
    c->walkSpeed = c->startWalkSpeed() * 0.5f;
    c->crouchSpeed = c->startCrouchSpeed() * 0.5f;
    // The wounded player's limp.
    c->headBobSwayAngle = 0.8f;
    c->headBobFrequency = 0.9f;
    c->headBobHeight = 0.2f;
  }
  engine::CanvasGroup* g = sangre.Get();
  if (g) {
    // The overlay is made transparent before it is shown, so an old alpha does not flash up.
    g->alpha = 0;
    g->gameObject()->SetActive(true);
  }
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / 0.1f) {
    if ((g = sangre.Get())) g->alpha = t;
    co_await engine::NextFrame();
  }
  if ((g = sangre.Get())) g->alpha = 1;
  co_await engine::WaitSeconds(duracionSangre);
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / 0.5f) {
    if ((g = sangre.Get())) g->alpha = 1 - t;
    co_await engine::NextFrame();
  }
  if ((g = sangre.Get())) {
    g->alpha = 0;
    // Another cat's scratch still showing keeps the overlay up.
    if (ralentizaciones <= 1) g->gameObject()->SetActive(false);
  }
  // The count includes this sequence itself. With two slow-downs running, the first to finish
  // reads 2 and leaves the player slowed; its counter object then lowers the count to 1, and the
  // second restores the speeds.
  if (ralentizaciones > 1) co_return;
  if ((j = jugador.Get()))
    if (engine::FirstPersonController* c = j->fp_Controller.Get()) {
      // A player whose super speed is on at this moment gets those speeds back instead of the
      // starting ones; the head movement returns to its starting values either way.
      c->walkSpeed = j->SuperVelocidad_Activado ? j->superVelocidad_velocidadCaminar : c->startWalkSpeed();
      c->crouchSpeed = j->SuperVelocidad_Activado ? j->superVelocidad_velocidadAgachado : c->startCrouchSpeed();
      c->headBobFrequency = c->startHeadBobFrequency();
      c->headBobHeight = c->startHeadBobHeight();
      c->headBobSwayAngle = c->startHeadBobSwayAngle();
    }
}

// ------------------------------------------------------------------ death

void GT_Gato::Morir() {
  // A second call does nothing, so the cry and the noise happen once.
  if (_muerto) return;
  Movimiento(false);
  // A scratch or an attack under way ends here: a dead cat neither opens the door nor walks off.
  // A door it had started on is untouched (or already opening on its own) and works as before.
  abrirPuerta_.Stop();
  // A stopped sequence does not reach its own closing lines, which is why both flags are cleared
  // here by hand. The player's slow-down is deliberately not among those stopped, since it still
  // has to give the speeds back.
  atacar_.Stop();
  _abriendoPuerta = false;
  _atacando = false;
  ReproducirAnimacion(Animaciones::Morir);
  _muerto = true;
  Sonar(gritoMorir, 0.5f);
  ++_ruidos;
  if (EN_Enemigo* e = Enemigo()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::GatoMuere);
  // Comes after Movimiento(false), which has no effect on a disabled agent. From here on
  // Movimiento and ActualizarDestino ignore calls, so the body stays where it fell.
  if (engine::NavMeshAgent* a = agente.Get()) a->SetEnabled(false);
}
