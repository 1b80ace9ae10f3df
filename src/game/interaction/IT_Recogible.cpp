/*
 * Takes an item from its spot to the player's arm and back into the world by dropping, throwing or
 * setting down. Interaccionar leads to Recoger and Soltar, which mirror each other: one switches
 * collider and physics off and stores the world scale, the other undoes this in an order that
 * matters. _recodigo tells whether the item is held, while _arrojado and _yaColisiono let
 * OnCollisionEnter treat just the first landing after a release. An item set down on a surface
 * sets _cancelarRuidoTemporalmente, which keeps that landing silent. The slot in IT_Cartera and
 * the arm have to change together with the item.
 */
#include "game/interaction/IT_Recogible.h"

#include <algorithm>
#include <cmath>

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/ST_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

using Acciones = IT_Interactivo::Acciones;

void IT_Recogible::Reflect(engine::TypeBuilder<IT_Recogible>& t) {
  t.Field("rigidbody", &IT_Recogible::rigidbody)
      .Field("jugador", &IT_Recogible::jugador)
      .Field("enemigo", &IT_Recogible::enemigo)
      .Field("posiciones", &IT_Recogible::posiciones)
      .Field("collider", &IT_Recogible::collider)
      .Field("tipoDeSonido", &IT_Recogible::tipoDeSonido)
      .Field("observar", &IT_Recogible::observar)
      .Field("observacion", &IT_Recogible::observacion)
      .Field("_arrojado", &IT_Recogible::_arrojado)
      .Field("_yaColisiono", &IT_Recogible::_yaColisiono)
      .Field("_cancelarRuidoTemporalmente", &IT_Recogible::_cancelarRuidoTemporalmente)
      .Field("_escalaAnterior", &IT_Recogible::_escalaAnterior)
      .Field("_padrePosicionElemento", &IT_Recogible::_padrePosicionElemento)
      .Field("_colisionable", &IT_Recogible::_colisionable)
      .Field("_recodigo", &IT_Recogible::_recodigo)
      .Field("_caidaSoltar", &IT_Recogible::_caidaSoltar)
      .Field("_caidaIntercambiar", &IT_Recogible::_caidaIntercambiar)
      .Field("posicionBrazo", &IT_Recogible::posicionBrazo)
      .Field("rotacionBrazo", &IT_Recogible::rotacionBrazo)
      .Field("escalaBrazo", &IT_Recogible::escalaBrazo)
      .Field("lado", &IT_Recogible::lado)
      .Field("grupo", &IT_Recogible::grupo)
      .Field("posicionarseAleatoriamente", &IT_Recogible::posicionarseAleatoriamente)
      .Field("hacerHijo", &IT_Recogible::hacerHijo)
      .Operation("Recoger", &IT_Recogible::RecogerNumero)
      .Operation("Soltar", &IT_Recogible::SoltarNumero)
      .Operation("Suprimir", &IT_Recogible::Suprimir)
      .Operation("CopiarPosicionBrazo", &IT_Recogible::CopiarPosicionBrazo);
}
VG_REGISTER_COMPONENT(IT_Recogible);

namespace {

IT_Cartera* Cartera() { return IT_Cartera::cartera.Get(); }

engine::AudioMixerGroup* GrupoGlobal() {
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  return e ? e->audioGlobal : nullptr;
}

void Sonar(const engine::AudioClipPtr& clip, const engine::Vec3& donde, float volumen) {
  ST_Audio* audio = ST_Audio::audio.Get();
  if (audio && clip) audio->ReproducirAudioEnPosicion(clip, donde, volumen, GrupoGlobal());
}

std::string NombreGrupo(OJ_Posicion::Grupo g) {
  for (auto& [valor, nombre] : engine::EnumNames<OJ_Posicion::Grupo>::Values())
    if (valor == static_cast<int>(g)) return nombre;
  return std::to_string(static_cast<int>(g));
}

template <class T>
T* Buscar() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->scenes().FindObjectOfType<T>(true) : nullptr;
}

}  // namespace

void IT_Recogible::Awake() { Inicializar_Awake(); }
void IT_Recogible::Start() { Inicializar_Start(); }

// rigidbody and collider are read anew from the object itself; the other three references are
// searched for just when empty, so a value set beforehand is kept.
void IT_Recogible::Inicializar_Awake() {
  rigidbody = GetComponent<engine::Rigidbody>();
  collider = GetComponent<engine::Collider>();
  if (!jugador.Get()) jugador = Buscar<JG_Jugador>();
  if (!enemigo.Get()) enemigo = Buscar<EN_Enemigo>();
  if (!posiciones.Get()) posiciones = Buscar<OJ_Contenido>();
  if (engine::Rigidbody* b = rigidbody.Get()) b->SetCollisionDetection(engine::CollisionDetection::Discrete);
}

// Waits for Start because posiciones may first be found in Inicializar_Awake.
void IT_Recogible::Inicializar_Start() {
  if (posicionarseAleatoriamente) PosicionarAleatoriamente();
}

void IT_Recogible::PosicionarAleatoriamente() {
  OJ_Contenido* registro = posiciones.Get();
  OJ_Posicion* spot = registro ? registro->ObtenerPosicion_Elemento(grupo) : nullptr;
  if (!spot) {
    // The scene was authored with fewer spots of this kind than items: this one stays put.
    engine::Log::Error(gameObject()->Path() + ": no spot of the group " + NombreGrupo(grupo) +
                       " is left; the item stays where the scene put it");
    return;
  }
  // The random turn changes yaw and keeps the item's own tilt. With hacerHijo the item ends as an
  // inactive child at the origin of destino; otherwise it takes the spot's world position and
  // stays active.
  const float yaw = engine::Random::Range(-90.0f, 90.0f);
  if (hacerHijo) {
    engine::Transform& destino = spot->ObtenerPosicion(this);
    _padrePosicionElemento = spot;
    transform().SetParent(&destino, true);
    transform().SetLocalPosition({0, 0, 0});
    const engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, yaw, e.z});
    if (engine::Rigidbody* b = rigidbody.Get()) b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    gameObject()->SetActive(false);
  } else {
    transform().SetPosition(spot->transform().position());
    const engine::Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, yaw, e.z});
  }
}

void IT_Recogible::Interaccionar(Acciones accion, bool seSolto) {
  switch (accion) {
    // Dropping happens once without a test of seSolto: the first call clears _recodigo, and a
    // second one for the release finds the item no longer held.
    case Acciones::DejarEnSuelo:
      if (_recodigo) Soltar(Caida::PosicionarEnSuelo);
      break;
    case Acciones::Soltar:
      if (_recodigo) Soltar(_caidaSoltar);
      break;
    case Acciones::Recoger:
      if (seSolto || _recodigo) break;
      // The item in hand must go first. Its Soltar empties the slot and lowers the arm, which
      // would undo this pickup if it ran after Recoger.
      if (IT_Cartera* c = Cartera())
        if (auto* enMano = dynamic_cast<IT_Recogible*>(c->ElementoEnCartera.Get()); enMano && enMano != this)
          enMano->Soltar(enMano->_caidaIntercambiar);
      Recoger("");
      break;
    default:
      break;
  }
}

// Without an arm the item stays where it is, yet still goes into the slot and counts as held. A
// non-empty ObjetoBrazo names a model for the arm to show, and the item itself goes inactive.
void IT_Recogible::Recoger(std::string ObjetoBrazo) {
  // 1. Its remark.
  if (observar)
    if (UI_Canvas* canvas = UI_Canvas::canvas.Get())
      if (UI_Observacion* caja = canvas->observacion.Get()) caja->Observar(observacion);
  // 2. Out of the gaze's reach.
  gameObject()->SetLayer(0);
  if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
  // 3. Carried, not simulated.
  if (engine::Rigidbody* b = rigidbody.Get()) {
    // Soltar reverses these three: kinematic off, gravity on, then Continuous, since a fast thrown
    // item could otherwise pass through thin geometry between two steps.
    b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    b->SetKinematic(true);
    b->SetUseGravity(false);
  }
  // 4. and 5. Under the arm, in its pose; the world scale is kept for the release.
  _escalaAnterior = transform().lossyScale();
  JG_Jugador* j = jugador.Get();
  JG_Brazo* brazo = j ? j->brazo.Get() : nullptr;
  if (engine::GameObject* mano = brazo ? brazo->brazoAnimado.Get() : nullptr) {
    transform().SetParent(&mano->transform(), true);
    transform().SetLocalPosition(posicionBrazo);
    transform().SetLocalRotation(engine::math::FromEulerDegrees(rotacionBrazo));
    transform().SetLocalScale({escalaBrazo, escalaBrazo, escalaBrazo});
  }
  // 6. The hand slot.
  if (IT_Cartera* c = Cartera()) c->Asignar_ElementoEnCartera(this);
  // 7. The arm shows it, or a model of its own.
  if (!ObjetoBrazo.empty()) {
    if (brazo) brazo->Activar(nullptr, lado, ObjetoBrazo);
    if (engine::Rigidbody* b = rigidbody.Get()) b->SetCollisionDetection(engine::CollisionDetection::Discrete);
    gameObject()->SetActive(false);
  } else if (brazo) {
    brazo->Activar(this, lado, "");
  }
  // 8. to 10.
  _recodigo = true;
  _arrojado = false;
  if (Sonidos* s = Sonidos::sonidos.Get()) Sonar(s->agarrarObjeto_1, transform().position(), 0.15f);
  // Raised last, so listeners find the item already marked as held.
  lo_Recogio.Raise();
}

// Order matters: the world scale is restored once the arm is no longer the parent, FueraDeParedes
// needs that scale to size the box, and velocities are set after the body has stopped being
// kinematic.
void IT_Recogible::Soltar(Caida caida) {
  _cancelarRuidoTemporalmente = false;
  if (!gameObject()->activeSelf()) {
    if (engine::Rigidbody* b = rigidbody.Get()) b->SetCollisionDetection(engine::CollisionDetection::Continuous);
    gameObject()->SetActive(true);
  }
  // Off the arm first, so hiding the arm does not switch the item off and on again.
  transform().SetParent(nullptr, true);
  ST_Utilidades::AsignarEscalaGlobal(transform(), _escalaAnterior);
  // The hand may reach into a wall or a closed door: the item comes back to this side of it
  // before its collider is in the world again.
  FueraDeParedes();
  gameObject()->SetLayer(engine::ProjectSettings::NameToLayer(ES_Tags::Interactivo));
  if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
  if (IT_Cartera* c = Cartera()) c->Vaciar();
  if (JG_Jugador* j = jugador.Get())
    if (JG_Brazo* brazo = j->brazo.Get()) brazo->Desactivar();
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetKinematic(false);
    b->SetUseGravity(true);
    b->SetCollisionDetection(engine::CollisionDetection::Continuous);
  }
  switch (caida) {
    case Caida::PosicionarEnSuelo:
      // With no surface below, the item is simply let fall (and lands like one).
      _cancelarRuidoTemporalmente = PosicionarEnSuelo();
      break;
    case Caida::EjercerFuerza:
      // fuerzaArrojar is used as a speed, so the item's mass does not change the throw. It flies
      // where the camera looks or, with no camera, along its own forward.
      if (engine::Rigidbody* b = rigidbody.Get()) {
        engine::Vec3 adelante = transform().forward();
        ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
        if (engine::Camera* cam = e ? e->camaraPrincipal.Get() : nullptr) adelante = cam->transform().forward();
        b->SetVelocity(adelante * fuerzaArrojar);
        const float x = static_cast<float>(engine::Random::Range(-3, 3));
        const float y = static_cast<float>(engine::Random::Range(-3, 3));
        const float z = static_cast<float>(engine::Random::Range(-3, 3));
        b->SetAngularVelocity({x, y, z});
      }
      break;
    case Caida::DejarCaer:
      break;
  }
  _recodigo = false;
  _arrojado = true;
  _yaColisiono = false;
  lo_Solto.Raise();
}

// Casts from the pivot straight down for distanciaSuelo. On a hit the item is put alturaSobreSuelo
// above the surface, upright with its yaw kept and at rest; the true returned then mutes its
// landing in OnCollisionEnter. On a miss nothing is moved.
bool IT_Recogible::PosicionarEnSuelo() {
  engine::RaycastHit hit;
  // Whatever one stands on, stairs included: an item set down on a flight of stairs stays on its
  // step instead of dropping through to the floor under the flight, where no one can reach it.
  const uint32_t suelos = engine::ProjectSettings::GetMask({ES_Tags::Estatico, ES_Tags::Suelo, ES_Tags::Escalera});
  if (!engine::Physics::Raycast(transform().position(), {0, -1, 0}, distanciaSuelo, suelos, &hit,
                                engine::QueryTriggers::Ignore))
    return false;
  transform().SetPosition(hit.point + engine::Vec3(0, alturaSobreSuelo, 0));
  transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
  if (engine::Rigidbody* b = rigidbody.Get()) {
    b->SetVelocity({0, 0, 0});
    b->SetAngularVelocity({0, 0, 0});
  }
  return true;
}

void IT_Recogible::FueraDeParedes() {
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  engine::Camera* cam = e ? e->camaraPrincipal.Get() : nullptr;
  if (!cam) return;
  // The item's middle and how far it reaches from it.
  engine::Vec3 centro = transform().position();
  float alcance = 0.1f;
  // alcance is half the longest side in world units: a 0.4 by 0.2 by 0.1 box at scale 1 gives 0.2.
  // Taking abs keeps a mirrored, negative scale from giving a negative reach.
  if (auto* caja = dynamic_cast<engine::BoxCollider*>(collider.Get())) {
    centro = transform().TransformPoint(caja->center);
    const engine::Vec3 s = glm::abs(caja->size.get() * transform().lossyScale()) * 0.5f;
    alcance = std::max({s.x, s.y, s.z});
  }
  const engine::Vec3 ojo = cam->transform().position();
  const engine::Vec3 hacia = centro - ojo;
  const float largo = glm::length(hacia);
  if (largo < 1e-4f) return;
  const engine::Vec3 dir = hacia / largo;
  // Released items are on the Interactivo layer too, so this has to run while the item's own
  // collider is off. Triggers are ignored, which lets the ray through an open IT_Puerta.
  const uint32_t solidos = engine::ProjectSettings::GetMask(
      {ES_Tags::Estatico, ES_Tags::Suelo, ES_Tags::Escalera, ES_Tags::Estatico_F, ES_Tags::Interactivo});
  engine::RaycastHit hit;
  // The ray goes past the centre by alcance, so a wall reached just by the far side of the item
  // counts too.
  if (!engine::Physics::Raycast(ojo, dir, largo + alcance, solidos, &hit, engine::QueryTriggers::Ignore)) return;
  // With the centre 1.0 from the eye, alcance 0.2 and a wall at 0.7, hasta is 0.48 and the item
  // moves back 0.52. The max keeps a very near wall from pushing the centre behind the eye.
  const float hasta = std::max(0.0f, hit.distance - alcance - 0.02f);
  transform().SetPosition(transform().position() + (ojo + dir * hasta - centro));
}

// Meant for the item in hand: the slot is emptied and the arm lowered without asking which item
// they hold. The object is made inactive, not destroyed, so references to it stay valid.
void IT_Recogible::Suprimir() {
  if (IT_Cartera* c = Cartera()) c->Vaciar();
  if (engine::Rigidbody* b = rigidbody.Get()) b->SetCollisionDetection(engine::CollisionDetection::Discrete);
  gameObject()->SetActive(false);
  if (JG_Jugador* j = jugador.Get())
    if (JG_Brazo* brazo = j->brazo.Get()) brazo->Desactivar();
}

// Reads the present pose relative to the parent, so the item has to hang from the arm as wanted.
// Scale comes from x alone, because Recoger applies one number to all three axes.
void IT_Recogible::CopiarPosicionBrazo() {
  posicionBrazo = transform().localPosition();
  rotacionBrazo = transform().localEulerAngles();
  escalaBrazo = transform().localScale().x;
}

void IT_Recogible::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* otro = collision.gameObject();
  // Touching something else, such as a wall, does not use up the landing; the later hit on floor
  // or stairs still counts.
  if (!otro || (otro->tag != ES_Tags::Suelo && otro->tag != ES_Tags::Escalera)) return;
  if (!_arrojado || _yaColisiono || !_colisionable) return;
  const engine::Vec3 aqui = transform().position();
  // The enemy is told for each type except SinSonido, even when no clip follows: the sounds below
  // are for Metal and Vidrio.
  if (tipoDeSonido != TipoDeSonido::SinSonido && !_cancelarRuidoTemporalmente)
    if (EN_Enemigo* e = enemigo.Get()) e->Ruido(aqui, EN_Enemigo::EventoEspecial::Nulo);
  // Set before the silent return, so setting an item down uses up its one landing and a later bump
  // on the floor makes no noise either.
  _yaColisiono = true;
  if (_cancelarRuidoTemporalmente) return;
  Sonidos* s = Sonidos::sonidos.Get();
  if (!s) return;
  if (tipoDeSonido == TipoDeSonido::Metal) Sonar(s->Aleatorio(s->caida_metal), aqui, 0.5f);
  if (tipoDeSonido == TipoDeSonido::Vidrio) Sonar(s->Aleatorio(s->caida_botella), aqui, 0.25f);
}
