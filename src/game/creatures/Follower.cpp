/*
 * Moves a bat round a fixed circuit by a state number: 1, 3 and 6 are flights, 2, 5 and 7 the
 * rests after them, and 7 leads back to 1. Update ends a flight when Volar reports the end of the
 * path, while a rest is ended by a timed sequence that writes the next state. Awake checks the
 * paths once, and Start leaves the bat halted until detenerMurci is cleared from outside. Before
 * each step Update also looks for the player; a sighting starts a screech and alerts the enemy,
 * and yaChillo holds back further alerts until the screech is over.
 */
#include "game/creatures/Follower.h"

#include "game/core/ES_Tags.h"
#include "game/creatures/VistaDeMurcielago.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Physics.h"

void Follower::Reflect(engine::TypeBuilder<Follower>& t) {
  t.Field("jugador", &Follower::jugador)
      .Field("enemigo", &Follower::enemigo)
      .Field("animator", &Follower::animator)
      .Field("audioSource", &Follower::audioSource)
      .Field("audios", &Follower::audios)
      .Field("layer", &Follower::layer)
      .Field("pathCreator", &Follower::pathCreator)
      .Field("pathCreator2", &Follower::pathCreator2)
      .Field("pathCreator3", &Follower::pathCreator3)
      .Field("pathCreator4", &Follower::pathCreator4)
      .Field("endPath", &Follower::endPath)
      .Field("endPath2", &Follower::endPath2)
      .Field("endPath3", &Follower::endPath3)
      .Field("endPath4", &Follower::endPath4)
      .Field("puntoTecho", &Follower::puntoTecho)
      .Field("puntoTumba", &Follower::puntoTumba)
      .Field("puntoTierra", &Follower::puntoTierra)
      .Field("speed", &Follower::speed)
      .Field("distanceTravelled", &Follower::distanceTravelled)
      .Field("distanceTravelled2", &Follower::distanceTravelled2)
      .Field("distanceTravelled3", &Follower::distanceTravelled3)
      .Field("distanceTravelled4", &Follower::distanceTravelled4)
      .Field("estados", &Follower::estados)
      .Field("aleatorio", &Follower::aleatorio)
      .Field("elegirAleatoriamente", &Follower::elegirAleatoriamente)
      .Field("yaChillo", &Follower::yaChillo)
      .Field("detenerMurci", &Follower::detenerMurci)
      .Field("tamanioChillido", &Follower::tamanioChillido)
      .Field("posI", &Follower::posI)
      .Field("posF", &Follower::posF)
      .Field("_avisos", &Follower::_avisos)
      .Operation("ComprobarVision", &Follower::ComprobarVision)
      .Operation("Valido", &Follower::Valido);
}
VG_REGISTER_COMPONENT(Follower);

void Follower::Awake() {
  if (!audioSource.Get()) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  // A flight path the bat cannot fly is a fault of the scene: said once, naming the bat and the
  // field, and the bat stays where it is rather than jumping about.
  const std::pair<const char*, engine::PathCurve*> caminos[] = {{"pathCreator", pathCreator.Get()},
                                                                {"pathCreator2", pathCreator2.Get()},
                                                                {"pathCreator3", pathCreator3.Get()},
                                                                {"pathCreator4", pathCreator4.Get()}};
  // The loop carries on after a fault so that each bad path gets its own message; one bad path is
  // enough to ground the bat, since nothing here sets valido_ back to true.
  for (const auto& [campo, camino] : caminos) {
    if (!camino) {
      engine::Log::Error(gameObject()->Path() + ": field 'Follower." + campo + "' names no flight path; the bat stays put");
      valido_ = false;
      continue;
    }
    const size_t necesarios = camino->bezier ? 4 : 2;
    if (camino->points.size() < necesarios) {
      engine::Log::Error(gameObject()->Path() + ": field 'Follower." + campo + "': the flight path '" +
                         camino->gameObject()->Path() + "' has " + std::to_string(camino->points.size()) +
                         " points, fewer than the " + std::to_string(necesarios) + " a " +
                         (camino->bezier ? "curve" : "line") + " needs; the bat stays put");
      valido_ = false;
    }
  }
}

void Follower::Start() {
  if (engine::Engine* e = engine::Engine::Current()) {
    if (!jugador.Get()) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
    if (!enemigo.Get()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  }
  // Values given to these fields before Start are overwritten: the circuit begins at the first
  // flight with all distances at zero, and the bat waits for detenerMurci to become false.
  distanceTravelled = distanceTravelled2 = distanceTravelled3 = distanceTravelled4 = 0;
  estados = 1;
  elegirAleatoriamente = true;
  yaChillo = false;
  detenerMurci = true;
  if (engine::Animator* a = animator.Get()) a->speed = 1;
}

void Follower::Estado(int valor) {
  if (engine::Animator* a = animator.Get()) a->SetInteger("estado", valor);
}

// Adds this frame's travel to the caller's counter and places the bat there, so each path needs
// its own counter, which the caller sets to zero on arrival. On a path 10 units long it returns
// true once the counter passes 9.5; the remaining half unit is not flown, because the rest that
// follows puts the bat on its resting point. camino is dereferenced untested, which relies on
// Update stopping when valido_ is false.
bool Follower::Volar(engine::PathCurve* camino, float& distancia, engine::EndOfPath fin) {
  distancia += speed * engine::Time::deltaTime();
  transform().SetPosition(camino->GetPointAtDistance(distancia, fin));
  transform().SetRotation(camino->GetRotationAtDistance(distancia, fin));
  return camino->length() - distancia < 0.5f;
}

// Runs on every frame of a rest, so the bat is pinned to the point again each time, while the
// Running test keeps those calls from starting more waits. Without a point the bat rests where the
// flight left it, and the wait still leads on to the next state.
void Follower::Descansar(engine::GameObject* punto, float tiempo, int32_t siguienteEstado) {
  if (punto) {
    transform().SetPosition(punto->transform().position());
    transform().SetRotation(punto->transform().rotation());
  }
  if (!espera_.Running()) espera_ = StartSequence(EsperarAlgunosSegundos(tiempo, siguienteEstado));
}

// Returns the animator to flying before handing over the state, so the next Update begins the new
// flight with the right animation. The wait does not look at detenerMurci: a bat halted during a
// rest can still move on to the next state, and flies from there once released.
engine::Sequence Follower::EsperarAlgunosSegundos(float tiempo, int32_t siguienteEstado) {
  co_await engine::WaitSeconds(tiempo);
  Estado(0);
  estados = siguienteEstado;
}

void Follower::Update() {
  // Halting skips the look for the player as well as the movement, so a stopped bat raises no
  // alarm from here.
  if (detenerMurci || !valido_) return;
  ComprobarVision();
  switch (estados) {
    case 1:
      if (Volar(pathCreator.Get(), distanceTravelled, endPath)) {
        distanceTravelled = 0;
        Estado(3);
        estados = 2;
      }
      break;
    case 2:
      Descansar(puntoTecho.Get(), esperaTecho, 3);
      break;
    case 3: {
      // The draw happens once per flight; without the flag the bat could switch between the two
      // paths from frame to frame. A draw of 1 takes pathCreator2 and its counter, anything else
      // pathCreator3, and arrival arms the flag for the next round.
      if (elegirAleatoriamente) {
        aleatorio = engine::Random::Range(1, 3);
        elegirAleatoriamente = false;
      }
      const bool primero = aleatorio == 1;
      float& distancia = primero ? distanceTravelled2 : distanceTravelled3;
      if (Volar(primero ? pathCreator2.Get() : pathCreator3.Get(), distancia, primero ? endPath2 : endPath3)) {
        distancia = 0;
        Estado(3);
        elegirAleatoriamente = true;
        estados = 5;
      }
      break;
    }
    case 5:
      Descansar(puntoTumba.Get(), esperaTumba, 6);
      break;
    case 6:
      if (Volar(pathCreator4.Get(), distanceTravelled4, endPath4)) {
        distanceTravelled4 = 0;
        Estado(1);
        estados = 7;
      }
      break;
    case 7:
      Descansar(puntoTierra.Get(), esperaTierra, 1);
      break;
    default:
      break;
  }
}

// The look is taken before yaChillo is tested, so it runs even during a screech. Only a sighting
// with yaChillo clear goes further, which gives one alert per screech instead of one per frame.
void Follower::ComprobarVision() {
  JG_Jugador* j = jugador.Get();
  if (!j) return;
  posI = transform().position();
  if (MirarAlJugador(posI, *j, static_cast<uint32_t>(layer), distanciaVision, &posF) != VistaDeMurcielago::Jugador ||
      yaChillo)
    return;
  yaChillo = true;
  StartSequence(ChillarYEsperarAQueTermine());
  engine::Log::Debug("Chillar");
  ++_avisos;
  // The enemy gets two different places: the player's position as its destination, and the bat's
  // own position as the source of the noise.
  if (EN_Enemigo* e = enemigo.Get()) {
    e->ActualizarDestino_NoConstante_Desde_Murcielago(j->transform().position());
    e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::EscucharCrujido);
  }
}

engine::Sequence Follower::ChillarYEsperarAQueTermine() {
  tamanioChillido = 0;
  if (!audios.empty()) {
    // The upper bound is capped by the list size, so a single clip gives Range(0, 1) and the index
    // stays inside the list; the cap of 2 limits the pick in longer lists.
    const engine::AudioClipPtr& clip = audios[engine::Random::Range(0, std::min<int>(2, static_cast<int>(audios.size())))];
    if (engine::AudioSource* s = audioSource.Get(); s && clip) {
      s->clip = clip;
      s->Play();
    }
    // The length is taken even when there is no audio source, so a silent bat waits as long as one
    // that is heard.
    if (clip) tamanioChillido = clip->length();
  }
  // A bat without a screech still waits a moment, or it would call the doll on every frame.
  co_await engine::WaitSeconds(tamanioChillido > 0 ? tamanioChillido : 1.0f);
  yaChillo = false;
}
