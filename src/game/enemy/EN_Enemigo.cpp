/*
 * Runs the doll: a state machine of patrol, alert and chase steers a navigation agent, while
 * noises, sightings and bat reports push in targets. Each frame Update reads the vision, sends the
 * current target to the agent, tries a catch and then steps the state. The target sits in
 * ObjetivoConstante (the player) or ObjetivoNoConstante (a route point, a noise, a last sighting),
 * and the first wins. Catches and doors run as sequences across frames, and _atacando and
 * _neutralizado make many methods return early meanwhile. causa_ is set just before ActivarEstado,
 * which uses it up for the log.
 */
#include "game/enemy/EN_Enemigo.h"

#include <cmath>
#include <cstdio>

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/ST_Utilidades.h"
#include "game/enemy/EN_Mandibula.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/EN_Voces.h"
#include "game/enemy/IN_IPuerta.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

using Dificultad = ES_EstadoJuego::Dificultad;

// ComenzarAPatrullar and ContinuarPatrullando_SinVoz are also named as text in the Invoke calls
// below, so a rename has to reach both places.
void EN_Enemigo::Reflect(engine::TypeBuilder<EN_Enemigo>& t) {
  t.Field("estadoActual", &EN_Enemigo::estadoActual)
      .Field("velocidad_Patrulla", &EN_Enemigo::velocidad_Patrulla)
      .Field("velocidad_Persecucion", &EN_Enemigo::velocidad_Persecucion)
      .Field("tiempo_Alerta", &EN_Enemigo::tiempo_Alerta)
      .Field("tiempo_Neutralizacion", &EN_Enemigo::tiempo_Neutralizacion)
      .Field("tiempo_Abrir_Puertas", &EN_Enemigo::tiempo_Abrir_Puertas)
      .Field("_atacando", &EN_Enemigo::_atacando)
      .Field("_neutralizado", &EN_Enemigo::_neutralizado)
      .Field("_comenzoAMoverse", &EN_Enemigo::_comenzoAMoverse)
      .Field("_capturas", &EN_Enemigo::_capturas)
      .Field("ObjetivoConstante", &EN_Enemigo::ObjetivoConstante)
      .Field("ObjetivoNoConstante", &EN_Enemigo::ObjetivoNoConstante)
      .Field("_posicionLuegoDeMatarAlJugador", &EN_Enemigo::_posicionLuegoDeMatarAlJugador)
      .Field("jugador", &EN_Enemigo::jugador)
      .Field("agente", &EN_Enemigo::agente)
      .Field("vision", &EN_Enemigo::vision)
      .Field("recorrido", &EN_Enemigo::recorrido)
      .Field("voces", &EN_Enemigo::voces)
      .Field("mandibula", &EN_Enemigo::mandibula)
      .Field("animator", &EN_Enemigo::animator)
      .Field("distanciaMinimaAtacar", &EN_Enemigo::distanciaMinimaAtacar)
      .Field("camaraOutline", &EN_Enemigo::camaraOutline)
      .Field("mallasOutline", &EN_Enemigo::mallasOutline)
      .Field("puertaMalograda", &EN_Enemigo::puertaMalograda)
      .Field("sarcofago", &EN_Enemigo::sarcofago)
      .Field("llaveCobertizo", &EN_Enemigo::llaveCobertizo)
      .Field("CamaGato1", &EN_Enemigo::CamaGato1)
      .Field("CamaGato2", &EN_Enemigo::CamaGato2)
      .Operation("Ruido", &EN_Enemigo::RuidoNumero)
      .Operation("ComenzarAPatrullar", &EN_Enemigo::ComenzarAPatrullar)
      .Operation("ContinuarPatrullando", &EN_Enemigo::ContinuarPatrullando)
      .Operation("ContinuarPatrullando_SinVoz", &EN_Enemigo::ContinuarPatrullando_SinVoz)
      .Operation("PersiguiendoAlJugador", &EN_Enemigo::PersiguiendoAlJugador)
      .Operation("ActualizarDestino_NoConstante_Desde_Murcielago",
                 &EN_Enemigo::ActualizarDestino_NoConstante_Desde_Murcielago)
      .Operation("DesactivarAgente", &EN_Enemigo::DesactivarAgente)
      .Operation("ActivarAgente", &EN_Enemigo::ActivarAgente)
      .Operation("Atacar", &EN_Enemigo::Atacar)
      .Operation("AtacarSanamente", &EN_Enemigo::AtacarSanamente)
      .Operation("PausarMovimiento", &EN_Enemigo::PausarMovimiento)
      .Operation("ReanudarMovimiento", &EN_Enemigo::ReanudarMovimiento)
      .Operation("Activar_Poder", &EN_Enemigo::Activar_Poder);
}
VG_REGISTER_COMPONENT(EN_Enemigo);

namespace {

// With no game state, or no difficulty chosen yet, the answer is Fantasma, the setting at which
// the doll is told to ignore the player and patrols at once.
Dificultad DificultadActual() {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  return e && e->dificultad ? *e->dificultad : Dificultad::Fantasma;
}

int32_t PoderActivado() {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  return e ? e->DatosControlador().extrasActivados.poder_Activado : 0;
}

const char* NombreEvento(EN_Enemigo::EventoEspecial e) {
  for (const auto& [v, n] : engine::EnumNames<EN_Enemigo::EventoEspecial>::Values())
    if (v == static_cast<int>(e)) return n;
  return "?";
}

// The player's object stands at their feet, on the floor itself; the probe for the floor under
// them starts from the middle of the body, as it would from a body's centre.
const engine::Vec3 alturaSondeo{0, 0.9f, 0};

void Activar(const engine::Ref<engine::GameObject>& o, bool activo) {
  if (engine::GameObject* g = o.Get()) g->SetActive(activo);
}

}  // namespace

std::string EN_Enemigo::Donde(const engine::Vec3& p) {
  char b[64];
  std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return b;
}

// ------------------------------------------------------------------ start-up

void EN_Enemigo::Awake() {
  // Built in Awake, so the states exist by the time Start asks for one. A state's first handler
  // runs on entry, the second on its ticks.
  maquina_ = engine::StateMachine(gameObject()->Path());
  // "Quieto" is the doll before its first activation: it stands where the scene put it.
  maquina_.AddState(-1, "Quieto")
      .AddState(Estados::Patrulla, "Patrulla", [this] { EntrarPatrulla(); }, [this](float) { PasoPatrulla(); })
      .AddState(Estados::Alerta, "Alerta", [this] { EntrarAlerta(); }, [this](float) { PasoAlerta(); })
      .AddState(Estados::Persecucion, "Persecucion", [this] { EntrarPersecucion(); },
                [this](float) { PasoPersecucion(); });
}

void EN_Enemigo::Start() {
  InicializarEnemigo();
  InicializarPoderes();
}

void EN_Enemigo::InicializarEnemigo() {
  // Speeds and times have to be in place first, because a patrol started a few lines on reads
  // velocidad_Patrulla as it is entered.
  InicializarCaracteristicas();
  _ruta = engine::NavMeshPath();
  if (DificultadActual() == Dificultad::Fantasma || PoderActivado() == poderOutline) {
    if (!_comenzoAMoverse) {
      causa_ = DificultadActual() == Dificultad::Fantasma ? "starts at once at Fantasma" : "starts at once with the outline power";
      ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, false);
    }
  } else {
    // The delay can be overtaken: a noise or a sighting that reaches ActivarEstado first sets
    // _comenzoAMoverse, and ComenzarAPatrullar then does nothing.
    Invoke("ComenzarAPatrullar", esperaInicial);
  }
}

void EN_Enemigo::InicializarPoderes() { Activar_Poder(PoderActivado()); }

void EN_Enemigo::InicializarCaracteristicas() {
  const Dificultad d = DificultadActual();
  // The door is found by interface: the first component on the object that implements IN_IPuerta
  // is taken. With none, puerta stays null and no lock is set.
  IN_IPuerta* puerta = nullptr;
  if (engine::GameObject* g = puertaMalograda.Get())
    for (engine::Component* c : g->GetComponents<engine::Component>())
      if ((puerta = dynamic_cast<IN_IPuerta*>(c))) break;
  // Fantasma borrows the Extremo row of the table, and both get the extra objects and an unblocked
  // door. The other difficulties use their own number as the row.
  const bool extra = d == Dificultad::Extremo || d == Dificultad::Fantasma;
  const Caracteristicas& c = c_caracteristicas[static_cast<int32_t>(extra ? Dificultad::Extremo : d)];
  velocidad_Patrulla = c.velocidad_Patrulla;
  velocidad_Persecucion = c.velocidad_Persecucion;
  tiempo_Alerta = c.tiempo_Alerta;
  tiempo_Neutralizacion = c.tiempo_Neutralizacion;
  tiempo_Abrir_Puertas = c.tiempo_Abrir_Puertas;
  if (puerta) puerta->Asignar_Bloqueada(!extra);
  if (extra) {
    if (engine::GameObject* g = puertaMalograda.Get(); g && g->transform().childCount() > 0)
      g->transform().GetChild(0)->gameObject()->SetActive(false);
  }
  Activar(sarcofago, extra);
  Activar(llaveCobertizo, extra);
  Activar(CamaGato1, extra);
  Activar(CamaGato2, extra);
  if (d == Dificultad::Fantasma) {
    // Two separate guards: the vision is told to ignore the player, and Escondido stops
    // ComprobarDistancia_Jugador from starting a catch at close range.
    if (EN_Vision* v = vision.Get()) v->_ignorarJugador = true;
    if (JG_Jugador* j = jugador.Get()) {
      j->Escondido = true;
      j->Obstaculo(true);
    }
  }
}

// ------------------------------------------------------------------ states

void EN_Enemigo::ActivarEstado(Estados estado, EventoEspecial eventoEspecial, bool sinVoz) {
  // Set ahead of the refusal below, so even a request that is turned down cancels the delayed
  // first patrol.
  _comenzoAMoverse = true;
  if (_atacando || !gameObject()->activeInHierarchy()) {
    // A refused request must not leave its reason behind to label the next change.
    causa_.clear();
    return;
  }
  // How the voice is asked for depends on the state: a chase forces it with 100, patrol passes 50
  // and alert 30.
  bool forzar = false;
  int32_t probabilidad = 0;
  switch (estado) {
    case Estados::Patrulla: probabilidad = 50; break;
    case Estados::Alerta: probabilidad = 30; break;
    case Estados::Persecucion: forzar = true; probabilidad = 100; break;
    default: causa_.clear(); return;
  }
  if (EN_Voces* v = voces.Get()) v->Actualizar_EventoEspecial(eventoEspecial);
  // The reason serves one change: with none set the log says "asked", and an event adds its name
  // in brackets.
  std::string causa = causa_.empty() ? std::string("asked") : causa_;
  if (eventoEspecial != EventoEspecial::Nulo) causa += std::string(" [") + NombreEvento(eventoEspecial) + "]";
  causa_.clear();
  estadoActual = estado;
  maquina_.ChangeTo(estado, causa);
  if (EN_Voces* v = voces.Get()) {
    // The cast needs Estados and Accion to keep equal numbers for patrol, alert and chase.
    v->Actualizar_Accion(static_cast<Accion>(estado));
    if (!sinVoz) v->ReproducirVoz(forzar, probabilidad);
  }
}

void EN_Enemigo::ComenzarAPatrullar() {
  if (_comenzoAMoverse) return;
  if (causa_.empty()) causa_ = "the waiting is over";
  ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, false);
}

void EN_Enemigo::ContinuarPatrullando() {
  // Both tests are needed: estadoActual is a plain field and can read Patrulla while the machine
  // still stands in "Quieto".
  if (estadoActual == Estados::Patrulla && maquina_.IsIn(Estados::Patrulla)) return;
  causa_ = "told to go on patrolling";
  ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, false);
}

void EN_Enemigo::ContinuarPatrullando_SinVoz() {
  if (estadoActual == Estados::Patrulla && maquina_.IsIn(Estados::Patrulla)) return;
  causa_ = "back to patrol after a catch";
  ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, true);
}

// Running to a noise is the same state, so the constant target is what marks a chase of the
// player. A bat's report sets that target too.
bool EN_Enemigo::PersiguiendoAlJugador() const {
  return estadoActual == Estados::Persecucion && ObjetivoConstante.has_value();
}

void EN_Enemigo::NuevoPuntoDeRuta() {
  EN_Recorrido* r = recorrido.Get();
  engine::GameObject* punto = r ? r->ObtenerObjetoPunto() : nullptr;
  // Without a route or a point the old target stays. Otherwise the point's path is kept for the
  // log, and the target goes through the setter, which drops a constant one.
  if (!punto) return;
  puntoActual_ = punto->Path();
  ActualizarDestino_NoConstante(punto->transform().position());
}

void EN_Enemigo::EntrarPatrulla() {
  ReanudarMovimiento();
  ActualizarVelocidad_Agente(velocidad_Patrulla);
  ReproducirAnimacion(Accion::Patrullar);
  NuevoPuntoDeRuta();
  eligiendo_ = true;
  // The point chosen above reaches the agent only when Update next sends it, so one step is
  // skipped. Otherwise EnDestino would judge the agent by its former route and could report an
  // arrival at once.
  esperarFrame_ = true;
}

void EN_Enemigo::PasoPatrulla() {
  if (esperarFrame_) {
    esperarFrame_ = false;
    return;
  }
  // Patrol has two phases. While eligiendo_ holds, a point is turned down if the doll already
  // stands on it or no whole path leads there, and each refusal costs two steps, the check and the
  // skipped one. Once a point passes, only the arrival is watched for.
  if (eligiendo_) {
    if (!ObjetivoNoConstante) {
      NuevoPuntoDeRuta();
      esperarFrame_ = true;
      return;
    }
    // Standing on the new point already would otherwise count as an arrival and start an alert
    // without a step walked.
    if (EnDestino()) {
      NuevoPuntoDeRuta();
      esperarFrame_ = true;
      return;
    }
    if (!RutaPosible(*ObjetivoNoConstante)) {
      // A route point no whole path reaches is the scene's fault: said once, then skipped.
      if (puntosInalcanzables_.insert(puntoActual_).second)
        engine::Log::Error("The doll cannot reach route point '" + puntoActual_ + "' at " + Donde(*ObjetivoNoConstante) +
                           "; it is skipped");
      NuevoPuntoDeRuta();
      esperarFrame_ = true;
      return;
    }
    eligiendo_ = false;
    ReanudarMovimiento();
  }
  if (EnDestino()) {
    causa_ = "reached route point '" + puntoActual_ + "'";
    ActivarEstado(Estados::Alerta, EventoEspecial::Nulo, false);
  }
}

void EN_Enemigo::EntrarAlerta() {
  PausarMovimiento();
  ReproducirAnimacion(Accion::Observar);
}

void EN_Enemigo::PasoAlerta() {
  // The small margin absorbs rounding in the measured time: with 3 seconds set, 2.99995 is enough.
  if (maquina_.timeInState() + 1e-4f >= tiempo_Alerta) {
    // to_string writes six decimals, and four characters cut 3.000000 down to 3.00.
    causa_ = "looked around for " + std::to_string(tiempo_Alerta).substr(0, 4) + " s";
    ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, false);
  }
}

// The target is not chosen here: ComprobarVision_Jugador and Ruido set it before they ask for the
// state.
void EN_Enemigo::EntrarPersecucion() {
  ReanudarMovimiento();
  ReproducirAnimacion(Accion::Perseguir);
  ActualizarVelocidad_Agente(velocidad_Persecucion);
  esperarFrame_ = true;
}

void EN_Enemigo::PasoPersecucion() {
  if (esperarFrame_) {
    esperarFrame_ = false;
    return;
  }
  if (!EnDestino()) return;
  engine::NavMeshAgent* a = agente.Get();
  // An arrival may be no more than the end of a partial path, so the path's status decides between
  // reached and out of reach.
  const bool inalcanzable = a && a->pathStatus() != engine::NavMeshPathStatus::Complete;
  const engine::Vec3 aqui = transform().position();
  // With an alert time of 3 seconds, giving up at second 40 makes sightings count again from
  // second 43. Ruido does not look at this limit, so a noise can still start a run.
  if (inalcanzable && ObjetivoConstante) {
    // The player stands where no path leads (on a table, behind a locked door): the doll gives
    // up, looks around, and lets a sighting start a chase again only after that.
    renunciaHasta_ = engine::Time::time() + tiempo_Alerta;
    causa_ = "the player at " + Donde(*ObjetivoConstante) + " is out of reach; searching";
  } else {
    causa_ = inalcanzable ? "its target is out of reach; searching at " + Donde(aqui) : "reached its target at " + Donde(aqui);
  }
  if (EN_Vision* v = vision.Get()) v->ObjetivoAlcanzado();
  ActivarEstado(Estados::Alerta, EventoEspecial::Nulo, false);
}

// ------------------------------------------------------------------ every frame

void EN_Enemigo::Update() {
  // The order matters: a target set by a sighting goes to the agent in the same frame, whereas one
  // picked by a state's step, which runs last, goes out on the next.
  ComprobarVision_Jugador();
  ActualizarDestino_Agente();
  ComprobarDistancia_Jugador();
  maquina_.Tick(engine::Time::deltaTime());
}

void EN_Enemigo::ComprobarVision_Jugador() {
  EN_Vision* v = vision.Get();
  JG_Jugador* j = jugador.Get();
  if (!v || !j) return;
  if (v->JugadorEnVista && !_atacando) {
    // While the doll has given up on a player out of reach, the sighting is dropped whole, with no
    // new target and no chase.
    if (renunciaHasta_ > engine::Time::time()) return;
    const engine::Vec3 pj = j->transform().position();
    // The floor is probed from 0.9 m above the player's position. If no standing place is found,
    // the doll's own position stands in, so there is still a target to set.
    const engine::Vec3 p = ST_Utilidades::PosicionDePies(pj + alturaSondeo, false).value_or(transform().position());
    // Read before the next line, which sets the constant target and would hide whether there was
    // one already.
    const bool yaLoPerseguia = ObjetivoConstante.has_value();
    ActualizarDestino_Constante(p);
    if (estadoActual != Estados::Persecucion || !maquina_.IsIn(Estados::Persecucion)) {
      engine::Log::Debug("Aqui 2");
      causa_ = "saw the player at " + Donde(pj);
      ActivarEstado(Estados::Persecucion, EventoEspecial::Nulo, false);
    } else if (!yaLoPerseguia) {
      // Running to a noise or a last sighting, it sees the player: the state stays, the target
      // becomes the player, and a run's log says so.
      engine::Log::Debug(gameObject()->Path() + ": sees the player at " + Donde(pj) + " and chases them");
    }
    if (EN_Voces* vo = voces.Get()) vo->MusicaPersecucion(true);
  } else {
    // A catch in progress also leads here, even with the player in view. The setter and
    // ActivarEstado refuse then, so neither target nor state changes.
    if (v->JugadorPerdido && v->ObjetivoPerdido) {
      const engine::Vec3 p = ST_Utilidades::PosicionDePies(*v->ObjetivoPerdido + alturaSondeo, false).value_or(transform().position());
      // The last sighting is a fixed place, so it goes in as the non-constant target, and
      // PersiguiendoAlJugador turns false.
      ActualizarDestino_NoConstante(p);
      if (estadoActual != Estados::Persecucion || !maquina_.IsIn(Estados::Persecucion)) {
        engine::Log::Debug("Aqui 1");
        causa_ = "lost sight of the player; searching where last seen " + Donde(*v->ObjetivoPerdido);
        ActivarEstado(Estados::Persecucion, EventoEspecial::Nulo, false);
      } else if (ObjetivoConstante == std::nullopt && !causa_.empty()) {
        causa_.clear();
      }
    }
    if (EN_Voces* vo = voces.Get()) vo->_musicaActivada = false;
  }
}

void EN_Enemigo::ActualizarDestino_Agente() {
  if (_atacando) return;
  // The constant target wins when both are set, as after a bat's report. It is sent again each
  // frame, so the setters need not touch the agent.
  const std::optional<engine::Vec3>& objetivo = ObjetivoConstante ? ObjetivoConstante : ObjetivoNoConstante;
  if (!objetivo) return;
  engine::NavMeshAgent* a = agente.Get();
  if (a && a->isActiveAndEnabled()) a->SetDestination(*objetivo);
}

void EN_Enemigo::ComprobarDistancia_Jugador() {
  JG_Jugador* j = jugador.Get();
  EN_Vision* v = vision.Get();
  // A hidden player, a catch under way or a knocked-down doll rules a catch out. The distance
  // tested next is a straight line, heights included, not the length of a path.
  if (!j || !v || _atacando || _neutralizado || j->Escondido || !v->JugadorDisponible) return;
  if (glm::distance(transform().position(), j->transform().position()) < distanciaMinimaAtacar) Atacar();
}

void EN_Enemigo::ActualizarVelocidad_Agente(float velocidad) {
  if (engine::NavMeshAgent* a = agente.Get()) a->speed = velocidad;
}

// Patrol and chase share Estado 0 and differ in playback speed, which follows the walking speed: a
// speed of 2 gives 1.3.
void EN_Enemigo::ReproducirAnimacion(Accion accion) {
  engine::Animator* an = animator.Get();
  if (!an) return;
  switch (accion) {
    case Accion::Patrullar: an->speed = velocidad_Patrulla * 0.65f; an->SetInteger("Estado", 0); break;
    case Accion::Observar: an->speed = 1; an->SetInteger("Estado", 1); break;
    case Accion::Perseguir: an->speed = velocidad_Persecucion * 0.65f; an->SetInteger("Estado", 0); break;
    case Accion::Atacar: an->speed = 1; an->SetInteger("Estado", 2); break;
  }
}

// ------------------------------------------------------------------ targets and routes

void EN_Enemigo::ActualizarDestino_Constante(engine::Vec3 v) {
  // Setting one kind of target clears the other, so an old noise cannot come back once the player
  // is lost. During a catch or while knocked down the targets stay as they were.
  if (_atacando || _neutralizado) return;
  ObjetivoNoConstante.reset();
  ObjetivoConstante = v;
}

void EN_Enemigo::ActualizarDestino_NoConstante(engine::Vec3 v) {
  if (_atacando || _neutralizado) return;
  ObjetivoConstante.reset();
  ObjetivoNoConstante = v;
}

void EN_Enemigo::ActualizarDestino_NoConstante_Desde_Murcielago(engine::Vec3 v) {
  if (_atacando || _neutralizado) return;
  // Both are filled: the constant one steers the agent, and the other keeps PasoPatrulla from
  // finding no target and drawing a route point over it. State and speed are left alone.
  ObjetivoConstante = v;
  ObjetivoNoConstante = v;
}

bool EN_Enemigo::EnDestino() const {
  engine::NavMeshAgent* a = agente.Get();
  if (!a || !a->isActiveAndEnabled()) return false;
  // While a path is still being worked out, the remaining distance says nothing about the new
  // target, so a pending path is not an arrival.
  return !a->pathPending() && a->remainingDistance() <= a->stoppingDistance;
}

// Works for points the agent was not sent to: straight distance from the doll against the agent's
// stopping distance, or against 0 without an agent.
bool EN_Enemigo::EnDestino(const engine::Vec3& posicion) const {
  engine::NavMeshAgent* a = agente.Get();
  const float parada = a ? a->stoppingDistance : 0.0f;
  return glm::distance(transform().position(), posicion) <= parada;
}

bool EN_Enemigo::RutaPosible(const engine::Vec3& posicion) {
  engine::NavMeshAgent* a = agente.Get();
  if (!a) return false;
  // A path has to be found and also be complete, since a partial one ends short of the target.
  if (!a->CalculatePath(posicion, _ruta)) return false;
  return _ruta.status() == engine::NavMeshPathStatus::Complete;
}

// ------------------------------------------------------------------ noises

void EN_Enemigo::Ruido(engine::Vec3 posicion, EventoEspecial evento) {
  // If no standing place is found for the noise, p becomes the doll's own position. Its distance
  // is then 0, EnDestino holds and the noise is dropped on the next line.
  const engine::Vec3 p = ST_Utilidades::PosicionDePies(posicion, true).value_or(transform().position());
  if (EnDestino(p) || !RutaPosible(p)) return;
  if (estadoActual == Estados::Persecucion && maquina_.IsIn(Estados::Persecucion)) {
    // A player being chased outweighs a noise. If the doll is running to an earlier noise, the
    // target is swapped without entering the state again, so speed and animation go on.
    if (ObjetivoConstante) return;
    ActualizarDestino_NoConstante(p);
    engine::Log::Debug(gameObject()->Path() + ": heads for a new noise at " + Donde(p) + " [" + NombreEvento(evento) + "]");
    if (EN_Voces* v = voces.Get()) {
      v->Actualizar_EventoEspecial(evento);
      v->ReproducirVoz(false, 100);
    }
    return;
  }
  engine::Log::Debug("Aqui 3");
  ActualizarDestino_NoConstante(p);
  causa_ = "heard a noise at " + Donde(p);
  ActivarEstado(Estados::Persecucion, evento, false);
}

// ------------------------------------------------------------------ attacks

void EN_Enemigo::Atacar() {
  // ComprobarDistancia_Jugador tests this too, but a call through the registered operation does
  // not pass that way.
  if (_atacando) return;
  StartSequence(Atacar_Corrutina());
}

engine::Sequence EN_Enemigo::Atacar_Corrutina() {
  // From here state changes, target setters and ReanudarMovimiento refuse, so the doll stays put
  // through the catch. Rough timing: turned at 0.1 s, attack pose at 0.3 s, moved away at 3.5 s,
  // and patrol asked for at 4.5 s with the outline power or at 12.5 s without.
  _atacando = true;
  PausarMovimiento();
  JG_Jugador* j = jugador.Get();
  engine::Log::Debug(gameObject()->Path() + ": catches the player at " +
                     (j ? Donde(j->transform().position()) : std::string("?")));
  ++_capturas;
  if (j) j->Es_Atacado();
  if (ES_Controles* c = ES_Controles::controles.Get()) c->Click(IT_Interactivo::Acciones::DejarEnSuelo, false);

  // Turn to face the player in a tenth of a second, about the vertical only.
  const engine::Quat inicio = transform().rotation();
  // With no player the doll's own forward is used, so it keeps its heading. A player straight
  // above or below leaves a flat vector of almost no length, which cannot be normalised, and the
  // starting rotation is kept.
  engine::Vec3 d = (j ? j->transform().position() : transform().position() + transform().forward()) - transform().position();
  d.y = 0;
  const engine::Quat final = glm::length(d) > 1e-4f ? engine::math::LookRotation(glm::normalize(d)) : inicio;
  // At 60 frames a second t grows by 0.167 a frame, so the turn takes about six. The last blend
  // falls short of t = 1, which is why the exact rotation is set after the loop.
  for (float t = 0; t < 1.0f; t += engine::Time::deltaTime() / 0.1f) {
    const engine::Vec3 e = engine::math::ToEulerDegrees(glm::slerp(inicio, final, t));
    const engine::Vec3 actual = transform().eulerAngles();
    transform().SetEulerAngles({actual.x, e.y, actual.z});
    co_await engine::NextFrame();
  }
  transform().SetRotation(final);
  co_await engine::WaitSeconds(0.215f);
  ReproducirAnimacion(Accion::Atacar);
  if (EN_Mandibula* m = mandibula.Get()) m->Abrir();
  if (EN_Voces* v = voces.Get()) {
    v->Actualizar_Accion(Accion::Atacar);
    v->Actualizar_EventoEspecial(EventoEspecial::Nulo);
    v->ReproducirVoz(true, 100);
  }
  co_await engine::WaitSeconds(3.2f);
  // Cleared before patrol is asked for below, because ActivarEstado would otherwise refuse it.
  _atacando = false;
  if (EN_Vision* v = vision.Get()) v->ObjetivoAlcanzado();
  if (engine::NavMeshAgent* a = agente.Get()) {
    // The agent is off while the transform jumps, and Warp then puts the agent at the same spot,
    // so the two agree on where the doll is.
    a->SetEnabled(false);
    transform().SetPosition(_posicionLuegoDeMatarAlJugador);
    a->SetEnabled(true);
    a->Warp(_posicionLuegoDeMatarAlJugador);
  } else {
    transform().SetPosition(_posicionLuegoDeMatarAlJugador);
  }
  ObjetivoConstante.reset();
  PausarMovimiento();
  co_await engine::WaitSeconds(1.0f);
  if (PoderActivado() == poderOutline) {
    if (estadoActual != Estados::Patrulla) {
      causa_ = "back to patrol after a catch";
      ActivarEstado(Estados::Patrulla, EventoEspecial::Nulo, true);
    }
  } else {
    Invoke("ContinuarPatrullando_SinVoz", 8.0f);
  }
}

// Shows the attack pose alone: no capture is counted, the player is not told and _atacando stays
// false, so a patrol or chase entered later can set the doll walking again.
void EN_Enemigo::AtacarSanamente() { StartSequence(Atacar_Sanamente_Corrutina()); }

engine::Sequence EN_Enemigo::Atacar_Sanamente_Corrutina() {
  PausarMovimiento();
  ReproducirAnimacion(Accion::Atacar);
  co_await engine::NextFrame();
}

// ------------------------------------------------------------------ doors

void EN_Enemigo::Informar_AbrirPuerta(IN_IPuerta* puerta) {
  // Knocked down, it lies on the floor: it opens nothing it touches.
  if (!puerta || _neutralizado || accion_AbrirPuerta.Running()) return;
  engine::Ref<engine::GameObject> objeto;
  if (auto* c = dynamic_cast<engine::Component*>(puerta)) objeto = c->gameObject();
  accion_AbrirPuerta = StartSequence(Accion_AbrirPuerta(objeto, puerta));
}

void EN_Enemigo::InterrumpirPuerta() {
  if (!accion_AbrirPuerta.Running()) return;
  StopSequence(accion_AbrirPuerta);
  engine::Log::Debug(gameObject()->Path() + ": leaves the door it was opening");
  // Stopping the sequence cuts off its last lines, which would have let the doll walk on, so that
  // is done here.
  ReanudarMovimiento();
}

engine::Sequence EN_Enemigo::Accion_AbrirPuerta(engine::Ref<engine::GameObject> objetoPuerta, IN_IPuerta* puerta) {
  // Tested before the pause, so an open or locked door costs the doll no time.
  if (puerta->Consultar_Abierta() || puerta->Consultar_CerradaConLlave()) co_return;
  const std::string nombre = objetoPuerta.Get() ? objetoPuerta->Path() : std::string("a door");
  engine::Log::Debug(gameObject()->Path() + ": stops at the closed door '" + nombre + "'");
  PausarMovimiento();
  ReproducirAnimacion(Accion::Observar);
  co_await engine::WaitSeconds(tiempo_Abrir_Puertas);
  // The door may have gone with its scene while the doll waited.
  if (objetoPuerta.Get() || !dynamic_cast<engine::Component*>(puerta)) {
    engine::Log::Debug(gameObject()->Path() + ": opens the door '" + nombre + "'");
    puerta->Abrir_Desde_Enemigo();
  }
  co_await engine::WaitSeconds(0.5f);
  ReanudarMovimiento();
  // The state may have changed during the waits, so the animation follows estadoActual as it is
  // now. With a door time of 2 seconds the sequence takes 2.5 in all.
  ReproducirAnimacion(estadoActual == Estados::Persecucion ? Accion::Perseguir : Accion::Patrullar);
}

// ------------------------------------------------------------------ movement switches

void EN_Enemigo::PausarMovimiento() {
  if (engine::NavMeshAgent* a = agente.Get()) a->SetStopped(true);
}

void EN_Enemigo::ReanudarMovimiento() {
  // Keeps a door sequence that ends during a catch from setting the doll walking.
  if (_atacando) return;
  if (engine::NavMeshAgent* a = agente.Get()) a->SetStopped(false);
}

void EN_Enemigo::DesactivarAgente() {
  if (engine::NavMeshAgent* a = agente.Get()) {
    a->updatePosition = false;
    a->updateRotation = false;
  }
  // The agent no longer moves or turns the object, and this flag blocks new targets, doors and
  // catches until ActivarAgente clears it.
  _neutralizado = true;
}

void EN_Enemigo::ActivarAgente() {
  if (engine::NavMeshAgent* a = agente.Get()) {
    // The agent is brought to the body before it regains control; the other way round it could
    // pull the body to its own old position.
    a->Warp(transform().position());
    a->updatePosition = true;
    a->updateRotation = true;
  }
  _neutralizado = false;
}

// ------------------------------------------------------------------ power 9

void EN_Enemigo::Activar_Poder(int32_t poder) { StartSequence(Poder_Corrutina(poder)); }

engine::Sequence EN_Enemigo::Poder_Corrutina(int32_t poder) {
  if (poder != poderOutline) co_return;
  for (auto& m : mallasOutline) Activar(m, true);
  if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(true);
  co_await engine::WaitSeconds(120.0f);
  // After 120 s the camera flips eight times, 0.3 s apart, and so blinks for 2.4 s. An even count
  // leaves it as it was, on, so the last line has to turn it off. The meshes stay shown until
  // 122.4 s.
  for (int i = 0; i < 8; ++i) {
    if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(!c->enabled());
    co_await engine::WaitSeconds(0.3f);
  }
  for (auto& m : mallasOutline) Activar(m, false);
  if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(false);
}
