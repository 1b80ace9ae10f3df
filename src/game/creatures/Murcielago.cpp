/*
 * Takes a bat through three stages: asleep, a straight flight to the first waypoint, then legs
 * between waypoints drawn at random. The player entering the trigger sets murciDespierto, and from
 * then on Update flies the bat, with yaPuedeVolar marking the change to the legs. On the legs each
 * frame looks for the player before it moves, and a clear sight goes to the doll as a position.
 * Start has to run before the first flight, because it works out the direction that flight keeps.
 */
#include "game/creatures/Murcielago.h"

#include <string>

#include "game/core/ES_Tags.h"
#include "game/creatures/Mu_Chillidos.h"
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
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void Murcielago::Reflect(engine::TypeBuilder<Murcielago>& t) {
  t.Field("jugador", &Murcielago::jugador)
      .Field("enemigo", &Murcielago::enemigo)
      .Field("posiciones", &Murcielago::posiciones)
      .Field("posicionesEvitar", &Murcielago::posicionesEvitar)
      .Field("posicionInicialMurcielago", &Murcielago::posicionInicialMurcielago)
      .Field("chillidos", &Murcielago::chillidos)
      .Field("animator", &Murcielago::animator)
      .Field("layer", &Murcielago::layer)
      .Field("speed", &Murcielago::speed)
      .Field("index", &Murcielago::index)
      .Field("indexOld", &Murcielago::indexOld)
      .Field("directionUnitVector", &Murcielago::directionUnitVector)
      .Field("directionUnitVectorAlaPosicionCERO", &Murcielago::directionUnitVectorAlaPosicionCERO)
      .Field("origin", &Murcielago::origin)
      .Field("destin", &Murcielago::destin)
      .Field("yaSeAlcanzoDestino", &Murcielago::yaSeAlcanzoDestino)
      .Field("entrando", &Murcielago::entrando)
      .Field("yaPuedeVolar", &Murcielago::yaPuedeVolar)
      .Field("murciDespierto", &Murcielago::murciDespierto)
      .Field("sinVoz", &Murcielago::sinVoz)
      .Field("posI", &Murcielago::posI)
      .Field("posF", &Murcielago::posF)
      .Field("_avisos", &Murcielago::_avisos)
      .Operation("ComprobarVision", &Murcielago::ComprobarVision);
}
VG_REGISTER_COMPONENT(Murcielago);

namespace {

// A vector shorter than a millionth comes back as zero instead of being divided by its length, so
// two waypoints at one spot give no movement rather than NaN.
engine::Vec3 Unitario(const engine::Vec3& v) {
  const float l = glm::length(v);
  return l > 1e-6f ? v / l : engine::Vec3(0, 0, 0);
}

}  // namespace

void Murcielago::Start() {
  if (engine::Engine* e = engine::Engine::Current()) {
    if (!jugador.Get()) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
    if (!enemigo.Get()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  }
  if (!posicionInicialMurcielago.Get()) posicionInicialMurcielago = gameObject();
  // Index 0 is the waypoint the first flight ends at, so the first random draw knows which one to
  // avoid.
  index = 0;
  speed = 3;
  sinVoz = true;
  // Update makes the same test of the first waypoint, so returning here leaves the bat where it
  // hangs.
  if (posiciones.empty() || !posiciones[0].Get()) {
    engine::Log::Error(gameObject()->Path() + ": field 'Murcielago.posiciones' has no first waypoint; the bat sleeps on");
    return;
  }
  if (posiciones.size() < 2)
    engine::Log::Error(gameObject()->Path() + ": field 'Murcielago.posiciones' has one waypoint; the bat stays at it once woken");
  directionUnitVectorAlaPosicionCERO =
      Unitario(posiciones[0]->transform().position() - posicionInicialMurcielago->transform().position());
}

void Murcielago::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  // Waking happens once: nothing here clears murciDespierto again, so later entries are ignored.
  if (murciDespierto || !otro || !otro->CompareTag(ES_Tags::Jugador)) return;
  murciDespierto = true;
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  if (Mu_Chillidos* c = chillidos.Get()) c->ReproducirVoz();
}

void Murcielago::Update() {
  if (!murciDespierto || posiciones.empty() || !posiciones[0].Get()) return;
  if (!yaPuedeVolar) {
    MoverAlaPosicionCERO(directionUnitVectorAlaPosicionCERO);
    return;
  }
  hacerVolarAlMurcielago();
}

// The direction was fixed in Start, so this flight is a straight line that is not corrected on the
// way.
void Murcielago::MoverAlaPosicionCERO(engine::Vec3 direccion) {
  transform().SetEulerAngles({180, 90, 180});
  transform().SetPosition(transform().position() + direccion * static_cast<float>(speed) * engine::Time::deltaTime());
  engine::GameObject* inicio = posicionInicialMurcielago.Get();
  // Arrival is measured from posicionInicialMurcielago, which is the bat itself when the scene
  // names none. At speed 3 and 60 frames a second a step is 0.05 m, well inside the half metre
  // allowed.
  const engine::Vec3 aqui = inicio ? inicio->transform().position() : transform().position();
  if (glm::distance(posiciones[0]->transform().position(), aqui) < 0.5f) yaPuedeVolar = true;
}

engine::Vec3 Murcielago::ObtenerVectorUnitarioDeDireccion(int32_t desde, int32_t hasta) const {
  const engine::GameObject* a = posiciones[desde].Get();
  const engine::GameObject* b = posiciones[hasta].Get();
  if (!a || !b) return {0, 0, 0};
  return Unitario(b->transform().position() - a->transform().position());
}

// The x part of the unit direction is read as radians: 0.5 becomes 28.6 degrees, which makes the
// first angle 208.6.
void Murcielago::Rotar() { transform().SetEulerAngles({directionUnitVector.x * 57.2958f + 180.0f, 90, 180}); }

void Murcielago::hacerVolarAlMurcielago() {
  const int32_t n = static_cast<int32_t>(posiciones.size());
  if (yaSeAlcanzoDestino) {
    // With a single waypoint the loop below could not draw a different index and would not end.
    // With four waypoints and index 2, it draws until it gets 0, 1 or 3.
    if (n < 2) return;
    indexOld = index;
    do {
      index = engine::Random::Range(0, n);
    } while (index == indexOld);
    origin = posiciones[indexOld];
    destin = posiciones[index];
    // Aimed from where the bat is, not from the waypoint it left: it reaches a waypoint only to
    // within a metre (and half a metre higher over the raised stretch), and legs aimed between
    // waypoints would carry that miss on until one missed by more and the bat flew off for good.
    directionUnitVector = destin.Get() ? Unitario(destin->transform().position() - transform().position())
                                       : ObtenerVectorUnitarioDeDireccion(indexOld, index);
    yaSeAlcanzoDestino = false;
    Rotar();
  }
  ComprobarVision();
  Mover(directionUnitVector);
  // A destination that has gone counts as reached, so the next frame draws another instead of
  // flying on with no end point.
  if (engine::GameObject* d = destin.Get(); !d || glm::distance(transform().position(), d->transform().position()) < 1.0f)
    yaSeAlcanzoDestino = true;
}

void Murcielago::Mover(engine::Vec3 direccion) {
  const float paso = engine::Time::deltaTime() * static_cast<float>(speed);
  engine::Vec3 p = transform().position();
  const engine::GameObject* bajo = posicionesEvitar.size() > 0 ? posicionesEvitar[0].Get() : nullptr;
  const engine::GameObject* alto = posicionesEvitar.size() > 1 ? posicionesEvitar[1].Get() : nullptr;
  if (bajo && alto) {
    // Over the stretch between the two bounds (both included) the bat flies higher, and at its
    // own height elsewhere.
    const float siguienteX = p.x + direccion.x * paso;
    const float x0 = bajo->transform().position().x, x1 = alto->transform().position().x;
    const bool dentro = siguienteX >= x0 && siguienteX <= x1;
    // entrando makes the height change once per crossing. With bounds at x 2 and 5, a step to 2.03
    // lifts the bat 0.5 m, steps inside leave its height alone, and the step to 5.02 takes the 0.5
    // m off again.
    if (!entrando && dentro) {
      entrando = true;
      p.y += elevacion;
    } else if (entrando && !dentro) {
      entrando = false;
      p.y -= elevacion;
    }
  }
  transform().SetPosition(p + direccion * paso);
}

void Murcielago::ComprobarVision() {
  JG_Jugador* j = jugador.Get();
  if (!j) return;
  posI = transform().position();
  // The layer mask is stored signed: the default -1 turns into all 32 bits set, so the line tests
  // every layer. posF is filled in whatever the answer.
  const VistaDeMurcielago vista = MirarAlJugador(posI, *j, static_cast<uint32_t>(layer), distanciaVision, &posF);
  if (vista == VistaDeMurcielago::Nada) return;
  sinVoz = true;
  if (vista != VistaDeMurcielago::Jugador) return;
  engine::Log::Debug("Chillar");
  ++_avisos;
  // The doll gets the player's position afresh on each frame of clear sight, and itself drops it
  // while it is catching someone or knocked down.
  if (EN_Enemigo* e = enemigo.Get()) e->ActualizarDestino_NoConstante_Desde_Murcielago(j->transform().position());
  if (sinVoz) {
    if (Mu_Chillidos* c = chillidos.Get()) c->ReproducirVoz();
    sinVoz = false;
  }
}
