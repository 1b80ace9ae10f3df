/*
 * Lets the player carry the drone or fly it, and steers its body while flown. Interaccionar turns
 * actions into pick-up, flight or the inputs `inputX` and `inputY`. FixedUpdate eases `_Velocidad`
 * and `_Rotacion` towards those inputs and writes the result to the body, while Update handles the
 * motor's volume and the axis constraints. Manejar and DejarDeManejar are a pair: what one takes
 * from the player, such as camera, movement and listener, the other gives back. Limits and
 * collisions feed back into `_Velocidad`, because the next physics step rebuilds the body's
 * velocity from it.
 */
#include "game/interaction/DR_Dron.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/interaction/DR_Iman.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Jugador.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

void DR_Dron::Reflect(engine::TypeBuilder<DR_Dron>& t) {
  t.Field("camara", &DR_Dron::camara)
      .Field("audioSource", &DR_Dron::audioSource)
      .Field("iman", &DR_Dron::iman)
      .Field("canvasInterferencia", &DR_Dron::canvasInterferencia)
      .Field("velocidad", &DR_Dron::velocidad)
      .Field("torque", &DR_Dron::torque)
      .Field("s_Velocidad", &DR_Dron::s_Velocidad)
      .Field("s_Rotacion", &DR_Dron::s_Rotacion)
      .Field("alturaVuelo", &DR_Dron::alturaVuelo)
      .Field("oscilacionVuelo", &DR_Dron::oscilacionVuelo)
      .Field("rebote", &DR_Dron::rebote)
      .Field("limiteMinimo", &DR_Dron::limiteMinimo)
      .Field("limiteMaximo", &DR_Dron::limiteMaximo)
      .Field("_bloquearRotacion", &DR_Dron::_bloquearRotacion)
      .Field("_Velocidad", &DR_Dron::_Velocidad)
      .Field("_Rotacion", &DR_Dron::_Rotacion)
      .Field("_volumenFinal", &DR_Dron::_volumenFinal)
      .Field("Usando", &DR_Dron::Usando)
      .Field("inputX", &DR_Dron::inputX)
      .Field("inputY", &DR_Dron::inputY)
      .Field("constraints", &DR_Dron::constraints)
      .Operation("Manejar", &DR_Dron::Manejar)
      .Operation("DejarDeManejar", &DR_Dron::DejarDeManejar);
}
VG_REGISTER_COMPONENT(DR_Dron);

namespace {

// Turns a 0 to 100 setting into a smoothstep share of 0 to 1: 20 gives 0.2 * 0.2 * 2.6 = 0.104,
// and 50 gives 0.5.
float Suavizado(float s) {
  const float t = std::clamp(s / 100.0f, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The share is clamped, so a long frame lands on the target and never overshoots it.
float Hacia(float desde, float hasta, float t) { return desde + (hasta - desde) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void DR_Dron::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  _caidaSoltar = Caida::PosicionarEnSuelo;
  _caidaIntercambiar = Caida::PosicionarEnSuelo;
  _colisionable = false;
  // The body's own frozen axes are noted now, before carrying or a zone changes them; dropping the
  // drone puts them back.
  constraints = LeerRestricciones();
  VisibleParaMano = true;
}

// Packs the six freeze switches into one number, a flag for each frozen axis. Without a body it
// gives 0, the same as nothing frozen.
int32_t DR_Dron::LeerRestricciones() const {
  engine::Rigidbody* b = rigidbody.Get();
  if (!b) return 0;
  int32_t r = 0;
  const int32_t pos[3] = {congelarPosicionX, congelarPosicionY, congelarPosicionZ};
  const int32_t rot[3] = {congelarRotacionX, congelarRotacionY, congelarRotacionZ};
  for (int i = 0; i < 3; ++i) {
    if (b->freezePosition[i]) r |= pos[i];
    if (b->freezeRotation[i]) r |= rot[i];
  }
  return r;
}

void DR_Dron::AplicarRestricciones(int32_t r) {
  engine::Rigidbody* b = rigidbody.Get();
  // Update asks for this on many frames, so the body is written to just when the set really
  // differs.
  if (!b || LeerRestricciones() == r) return;
  b->SetFreezePosition(r & congelarPosicionX, r & congelarPosicionY, r & congelarPosicionZ);
  b->SetFreezeRotation(r & congelarRotacionX, r & congelarRotacionY, r & congelarRotacionZ);
}

void DR_Dron::Interaccionar(Acciones accion, bool seSolto) {
  DR_Iman* m = iman.Get();
  // Read once, before the key can be released below, so the whole call works from the same answer.
  const bool conLlave = m && m->llaveEnIman;
  // While the key hangs under it the drone stays on the floor: the hand takes the key instead.
  if (!conLlave) IT_Recogible::Interaccionar(accion, seSolto);
  switch (accion) {
    case Acciones::Recoger: {
      engine::GameObject* k = conLlave ? m->llave.Get() : nullptr;
      if (DR_Llave* llave = k ? k->GetComponent<DR_Llave>() : nullptr) {
        // Through the key's own use of the hand, so an item already held is let go first.
        llave->Interaccionar(Acciones::Recoger, false);
        m->SoltarLlave();
        return;
      }
      // Carried, the drone has no frozen axes, so it can follow the hand in position and rotation.
      AplicarRestricciones(0);
      break;
    }
    case Acciones::Soltar:
      AplicarRestricciones(constraints);
      break;
    case Acciones::Manejar: {
      IT_Cartera* c = IT_Cartera::cartera.Get();
      // Flying needs empty hands, since Manejar makes the drone itself the item in use.
      if (Usando || (c && c->ContieneAlgo())) return;
      Manejar();
      break;
    }
    // Press sets a direction and release clears it, so the last event wins: letting go of one
    // button stops the drone even if the opposite one is still down.
    case Acciones::Acelerar: inputY = seSolto ? 0 : 1; break;
    case Acciones::Frenar: inputY = seSolto ? 0 : -1; break;
    case Acciones::MoverIzquierda: inputX = seSolto ? 0 : -1; break;
    case Acciones::MoverDerecha: inputX = seSolto ? 0 : 1; break;
    case Acciones::Salir:
      if (Usando) DejarDeManejar();
      break;
    default:
      break;
  }
}

// Hands control from the player to the drone. The drone changes its action list, leaves its
// interactive layer and becomes the item in use until DejarDeManejar reverses it.
void DR_Dron::Manejar() {
  if (Usando) return;
  AsignarAcciones({Acciones::Acelerar, Acciones::Frenar, Acciones::MoverIzquierda, Acciones::MoverDerecha, Acciones::Salir});
  gameObject()->SetLayer(0);
  if (JG_Jugador* j = jugador.Get()) {
    j->DesactivarCamara();
    j->BloquearMovimiento();
  }
  if (engine::GameObject* c = camara.Get()) c->SetActive(true);
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get())
    if (engine::AudioListener* l = e->audioListenerJugador.Get()) l->SetEnabled(false);
  if (IT_Cartera* c = IT_Cartera::cartera.Get()) c->Asignar_ElementoEnUso(this);
  if (engine::GameObject* o = canvasInterferencia.Get()) o->SetActive(true);
  // Flown, the drone is a body of the world: it meets walls on every step, never passes them.
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetKinematic(false);
    b->SetUseGravity(false);
    b->SetCollisionDetection(engine::CollisionDetection::Continuous);
  }
  // The motor starts silent and Update raises it. If it is still fading from the last flight, it
  // carries on from its present volume.
  if (engine::AudioSource* a = audioSource.Get(); a && a->clip && !a->isPlaying()) {
    a->volume = 0;
    a->Play();
  }
  Usando = true;
  engine::Log::Info(gameObject()->Path() + ": flown");
}

// Returns control to the player and lets the drone fall. The body is not made kinematic again, so
// gravity can bring it down.
void DR_Dron::DejarDeManejar() {
  AsignarAcciones(AccionesPredeterminadas);
  gameObject()->SetLayer(engine::ProjectSettings::NameToLayer(ES_Tags::Interactivo));
  if (JG_Jugador* j = jugador.Get()) {
    j->ActivarCamara();
    j->DesbloquearMovimiento();
  }
  if (engine::GameObject* c = camara.Get()) c->SetActive(false);
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get())
    if (engine::AudioListener* l = e->audioListenerJugador.Get()) l->SetEnabled(true);
  if (IT_Cartera* c = IT_Cartera::cartera.Get()) c->Vaciar();
  if (engine::GameObject* o = canvasInterferencia.Get()) o->SetActive(false);
  // It settles where it is: no more thrust, gravity back, its own speed gone.
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetUseGravity(true);
    b->SetVelocity({0, 0, 0});
    b->SetAngularVelocity({0, 0, 0});
  }
  _Velocidad = 0;
  _Rotacion = 0;
  // With no thrust asked for, Update fades the motor out after landing.
  inputY = 0;
  Usando = false;
  const engine::Vec3 p = transform().position();
  engine::Log::Info(gameObject()->Path() + ": landed at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                    std::to_string(p.z));
}

// Gives the climb or sink speed that brings the drone to its hover height above the floor below.
// The ray is 4 long and starts 0.1 up, so it finds floors down to 3.9 under the drone's origin.
float DR_Dron::VelocidadVertical() const {
  static const uint32_t suelos = engine::ProjectSettings::GetMask(
      {ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Suelo, ES_Tags::Escalera, ES_Tags::Puerta, ES_Tags::Interactivo_C});
  const engine::Vec3 p = transform().position();
  engine::RaycastHit hit;
  // Looked for from the top of the body, so a floor it grazes still counts.
  if (!engine::Physics::Raycast(p + engine::Vec3{0, 0.1f, 0}, {0, -1, 0}, 4.0f, suelos, &hit,
                                engine::QueryTriggers::Ignore))
    return -0.5f;  // over nothing: it sinks slowly, as its hover loses the floor
  // The sine makes the hover height swing by `oscilacionVuelo` either way, about once every 2.9 s.
  const float objetivo = hit.point.y + alturaVuelo + oscilacionVuelo * std::sin(tiempoVuelo_ * 2.2f);
  // The correction grows with the error: 0.1 too low climbs at 0.5, and from 0.2 on it is capped
  // at 1.
  return std::clamp((objetivo - p.y) * 5.0f, -1.0f, 1.0f);
}

void DR_Dron::FixedUpdate() {
  if (!Usando || _recodigo) return;
  engine::Rigidbody* b = rigidbody.Get();
  if (!b) return;
  const float dt = engine::Time::fixedDeltaTime();
  // The hover's clock runs in flight alone, so the swing resumes where it left off.
  tiempoVuelo_ += dt;
  // 1. and 2. Speed and turn rate ease towards what the buttons ask.
  const float tV = Suavizado(s_Velocidad), tR = Suavizado(s_Rotacion);
  // The share is taken once per physics step: with a target of 2 and a share of 0.104, speed goes
  // 0, 0.208, 0.394. A different step length would change how quickly the drone responds.
  _Velocidad = Hacia(_Velocidad, velocidad * inputY, tV);
  _Rotacion = Hacia(_Rotacion, torque * inputX, tR);
  // 3. Along its heading only; the hover holds its height.
  engine::Vec3 local = transform().InverseTransformDirection(b->velocity());
  local.z = _Velocidad;
  local.x = 0;
  engine::Vec3 mundo = transform().TransformDirection(local);
  // Set after the turn to world axes, so a nose tilted up or down adds no climb of its own.
  mundo.y = VelocidadVertical();
  b->SetVelocity(mundo);
  // 4. Upright about its heading.
  const engine::Vec3 e = transform().eulerAngles();
  // Only roll is removed; pitch and heading stay as they are.
  transform().SetEulerAngles({e.x, e.y, 0});
  // 5. It turns only while it moves, and the other way flying backwards.
  const float giro = velocidad != 0 ? (_Velocidad / velocidad) * _Rotacion : 0;
  // Turning scales with speed: at half of `velocidad` it turns at half of `_Rotacion`, and at full
  // reverse the sign flips.
  b->SetAngularVelocity({0, giro, 0});
  // Comes last so that it can correct the velocity just written.
  DentroDeLimites();
}

// Clamps the position to the flight box, axis by axis.
void DR_Dron::DentroDeLimites() {
  engine::Rigidbody* b = rigidbody.Get();
  engine::Vec3 p = transform().position();
  engine::Vec3 v = b ? b->velocity() : engine::Vec3{0, 0, 0};
  bool fuera = false;
  for (int i = 0; i < 3; ++i) {
    if (p[i] < limiteMinimo[i]) {
      p[i] = limiteMinimo[i];
      // Just the outward part of the speed is removed; movement back into the box is kept.
      v[i] = std::max(v[i], 0.0f);
      fuera = true;
    } else if (p[i] > limiteMaximo[i]) {
      p[i] = limiteMaximo[i];
      v[i] = std::min(v[i], 0.0f);
      fuera = true;
    }
  }
  if (!fuera) return;
  transform().SetPosition(p);
  if (b) b->SetVelocity(v);
  // Thrust restarts from rest; otherwise the next step would push against the limit at the old
  // speed.
  _Velocidad = 0;
}

void DR_Dron::Update() {
  engine::AudioSource* a = audioSource.Get();
  // Once landed and faded to 0.01, the drone skips the constraints below too, so those freed for
  // carrying stay free.
  if (!a || (!Usando && a->volume <= 0.01f)) return;
  // The motor is heard while thrust is asked for; turning alone lets it fade. A frame of 0.02 s
  // closes 4% of the gap.
  a->volume = Hacia(a->volume, inputY != 0 ? _volumenFinal : 0.0f, engine::Time::deltaTime() * 2.0f);
  // In a zone that locks rotation, pitch and roll are frozen while heading and position stay free.
  AplicarRestricciones(_bloquearRotacion ? (congelarRotacionX | congelarRotacionZ) : constraints);
}

void DR_Dron::OnTriggerStay(engine::Collider& other) {
  // Its own key hangs in a trigger under it; that is no zone.
  if (other.transform().IsChildOf(&transform())) return;
  _bloquearRotacion = other.gameObject()->CompareTag(ES_Tags::BloquearDron);
}

void DR_Dron::OnTriggerExit(engine::Collider& other) {
  // Out of the zone that kept it upright, its own constraints apply again.
  if (other.gameObject()->CompareTag(ES_Tags::BloquearDron)) _bloquearRotacion = false;
}

void DR_Dron::OnCollisionEnter(const engine::Collision& collision) {
  IT_Recogible::OnCollisionEnter(collision);
  // The first contact is read below, so an empty list has to leave here.
  if (!Usando || collision.contacts.empty()) return;
  // Flown head first into something, it bounces back off it.
  const engine::Vec3 n = collision.contacts.front().normal;
  // Flying backwards reverses the direction of travel, so a hit on the tail counts as well.
  const engine::Vec3 rumbo = transform().forward() * (_Velocidad >= 0 ? 1.0f : -1.0f);
  // Below -0.5 the surface faces the drone within 60 degrees of head on; a glancing touch keeps
  // its speed. With `rebote` at 0.5, a speed of 2 becomes -1, and FixedUpdate then eases it back
  // towards the input.
  if (glm::dot(n, rumbo) < -0.5f) _Velocidad = -_Velocidad * rebote;
}
