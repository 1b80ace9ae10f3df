/*
 * Swings a door by steering its local Euler angles, with _abierta as the wanted state and
 * _tiempoInicio as the start of the latest movement. Interaccionar decides whether a use is
 * refused, needs the key or simply toggles the door; the two Abrir methods flip the state and
 * FixedUpdate moves the pose towards it. Update and the trigger callbacks share _jugadorAtravesado
 * and cuerposDentro_ to choose when the collider may be solid again. Start has to record the
 * closed pose first, since both targets derive from it.
 */
#include "game/interaction/IT_Puerta.h"

#include <algorithm>
#include <cmath>

#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IN_IAbrirPuerta.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

void IT_Puerta::Reflect(engine::TypeBuilder<IT_Puerta>& t) {
  t.Field("eje", &IT_Puerta::eje)
      .Field("grados", &IT_Puerta::grados)
      .Field("positivo", &IT_Puerta::positivo)
      .Field("abiertaPorDefecto", &IT_Puerta::abiertaPorDefecto)
      .Field("abrirSoloUnaVez", &IT_Puerta::abrirSoloUnaVez)
      .Field("visibleParaMano", &IT_Puerta::visibleParaMano)
      .Field("tipoDeSonido", &IT_Puerta::tipoDeSonido)
      .Field("llave", &IT_Puerta::llave)
      .Field("cerradaConLlave", &IT_Puerta::cerradaConLlave)
      .Field("observacion", &IT_Puerta::observacion)
      .Field("interaccionaConEnemigo", &IT_Puerta::interaccionaConEnemigo)
      .Field("bloqueada", &IT_Puerta::bloqueada)
      .Field("_velocidad", &IT_Puerta::_velocidad)
      .Field("_tiempoInicio", &IT_Puerta::_tiempoInicio)
      .Field("_x", &IT_Puerta::_x)
      .Field("_y", &IT_Puerta::_y)
      .Field("_z", &IT_Puerta::_z)
      .Field("_t", &IT_Puerta::_t)
      .Field("_grados", &IT_Puerta::_grados)
      .Field("_jugadorAtravesado", &IT_Puerta::_jugadorAtravesado)
      .Field("enemigo", &IT_Puerta::enemigo)
      .Field("_rotacionInicial", &IT_Puerta::_rotacionInicial)
      .Field("collider", &IT_Puerta::collider)
      .Field("_abierta", &IT_Puerta::_abierta)
      .Field("_cerrojoAbierto", &IT_Puerta::_cerrojoAbierto)
      .Field("posicion", &IT_Puerta::posicion)
      .Field("lang", &IT_Puerta::lang)
      .Operation("Abrir_PuertaConCerrojo", &IT_Puerta::Abrir_PuertaConCerrojo)
      .Operation("Abrir_PuertaSinCerrojo", &IT_Puerta::Abrir_PuertaSinCerrojo)
      .Operation("PuertaCerrada", &IT_Puerta::PuertaCerrada)
      .Operation("Asignar_Bloqueada", &IT_Puerta::Asignar_Bloqueada);
}
VG_REGISTER_COMPONENT(IT_Puerta);

namespace {

// Index in the high half, generation in the low one: index 5, generation 2 gives 5 * 2^32 + 2.
// Update splits the key the same way, so change both together.
uint64_t Clave(engine::ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

void Mostrar(const std::string& texto) {
  if (UI_Canvas* canvas = UI_Canvas::canvas.Get())
    if (UI_Observacion* caja = canvas->observacion.Get()) caja->Observar(texto);
}

}  // namespace

void IT_Puerta::Awake() {
  if (engine::Engine* e = engine::Engine::Current(); e && !enemigo.Get())
    enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  collider = GetComponent<engine::Collider>();
  if (cerradaConLlave && !llave.Get())
    engine::Log::Error(gameObject()->Path() + ": IT_Puerta.cerradaConLlave is set but llave names no key");
}

void IT_Puerta::Start() {
  // Read before the open pose is applied below; taken afterwards, the open angle would become the
  // closed one.
  _rotacionInicial = N(transform().localEulerAngles());
  if (abiertaPorDefecto) {
    transform().SetLocalEulerAngles(ObtenerRotacion());
    _abierta = true;
    // Already there: the movement counts as finished.
    _tiempoInicio = static_cast<float>(engine::Time::time()) - _velocidad;
  }
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "es") Nombre = "Puerta";
  if (lang == "en") Nombre = "Door";
  ActualizarObstaculo();
}

// Replaces one component of the closed pose, so grados is an absolute local angle, not an offset:
// (0, 10, 0) with eje Y, grados 90 and positivo false gives (0, -90, 0).
engine::Vec3 IT_Puerta::ObtenerRotacion() {
  _grados = positivo ? grados : -grados;
  engine::Vec3 r = _rotacionInicial;
  r[static_cast<int>(eje)] = _grados;
  return r;
}

// The spot in posicion is told of each call, releases included, while the door reacts to a press
// of Recoger. bloqueada is tested before the lock, so a blocked door refuses even when the key is
// held.
void IT_Puerta::Interaccionar(Acciones accion, bool seSolto) {
  if (OJ_Posicion* p = posicion.Get()) p->Interaccionar();
  if (accion != Acciones::Recoger || seSolto) return;
  if (bloqueada) {
    Mostrar(observacion);
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  if (!cerradaConLlave || _cerrojoAbierto) {
    Abrir_PuertaSinCerrojo(true);
    return;
  }
  IT_Cartera* cartera = IT_Cartera::cartera.Get();
  IT_Recogible* k = llave.Get();
  if (!cartera || !k || !cartera->Contiene(*k)) {
    PuertaCerrada();
    return;
  }
  Abrir_PuertaConCerrojo();
  // Has to follow the call above, which switches VisibleParaMano off. One of these two remarks
  // brings the hand button back; with another text it is left off.
  if (observacion == mensajeLlaveEs || observacion == mensajeLlaveEn) {
    VisibleParaMano = true;
    _cerrojoAbierto = true;
  }
}

void IT_Puerta::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  // Restarting the clock is all a reversal needs: FixedUpdate blends from the present angle, so a
  // door turned back halfway does not jump.
  _tiempoInicio = static_cast<float>(engine::Time::time());
  if (!reproducirSonido) return;
  if (Sonidos* s = Sonidos::sonidos.Get()) {
    if (tipoDeSonido == TipoDeSonido::Madera) Sonar(_abierta ? s->puerta_abriendose : s->puerta_cerrandose, 0.475f);
    if (tipoDeSonido == TipoDeSonido::Tejido) Sonar(s->puerta_metal_abrir, 0.2f);
  }
  _cerrojoAbierto = true;
}

void IT_Puerta::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  _tiempoInicio = static_cast<float>(engine::Time::time());
  if (Sonidos* s = Sonidos::sonidos.Get()) {
    if (tipoDeSonido == TipoDeSonido::Madera) {
      Sonar(s->puerta_cerrada, 0.3f);
      Sonar(s->puerta_abriendose, 0.475f);
    }
    if (tipoDeSonido == TipoDeSonido::Tejido) Sonar(s->puerta_metal_abrir, 0.2f);
  }
  VisibleParaMano = false;
  _cerrojoAbierto = true;
  ActualizarObstaculo();
}

void IT_Puerta::PuertaCerrada() {
  Mostrar(observacion);
  if (tipoDeSonido == TipoDeSonido::Madera)
    if (Sonidos* s = Sonidos::sonidos.Get()) Sonar(s->puerta_cerrada, 0.3f);
}

void IT_Puerta::Asignar_Bloqueada(bool b) {
  bloqueada = b;
  ActualizarObstaculo();
}

// An opened lock outweighs both flags: with bloqueada and _cerrojoAbierto both true, the obstacles
// go off.
void IT_Puerta::ActualizarObstaculo() {
  const bool cerrada = !_cerrojoAbierto && (bloqueada || cerradaConLlave);
  for (engine::NavMeshObstacle* o : gameObject()->GetComponents<engine::NavMeshObstacle>())
    if (o->enabled() != cerrada) o->SetEnabled(cerrada);
}

void IT_Puerta::Sonar(const engine::AudioClipPtr& clip, float volumen) {
  ST_Audio* audio = ST_Audio::audio.Get();
  if (!audio || !clip) return;
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  audio->ReproducirAudioEnPosicion(clip, transform().position(), volumen, e ? e->audioGlobal : nullptr);
}

void IT_Puerta::FixedUpdate() {
  // s eases in and out: _t 0.25 gives 0.0625 * 2.5, about 0.156. It is the share of the remaining
  // angle covered in this step, not of the whole swing; from _t 1 on the pose lands exactly on the
  // target.
  _t = (static_cast<float>(engine::Time::time()) - _tiempoInicio) / _velocidad;
  const float c = std::clamp(_t, 0.0f, 1.0f);
  const float s = c * c * (3.0f - 2.0f * c);
  // Signed angles keep the blend on the short way: a door at 350 degrees counts as -10 and closes
  // through 10 degrees, not 350.
  const engine::Vec3 actual = N(transform().localEulerAngles());
  const engine::Vec3 objetivo = _abierta ? ObtenerRotacion() : _rotacionInicial;
  _x = objetivo.x * s + actual.x * (1 - s);
  _y = objetivo.y * s + actual.y * (1 - s);
  _z = objetivo.z * s + actual.z * (1 - s);
  if (_abierta)
    if (engine::Collider* col = collider.Get(); col && !col->isTrigger) col->SetTrigger(true);
  // A door at rest keeps its pose untouched: a moved collider is synced with the physics world.
  if (std::abs(_x - actual.x) + std::abs(_y - actual.y) + std::abs(_z - actual.z) > 1e-4f)
    transform().SetLocalEulerAngles({_x, _y, _z});
}

void IT_Puerta::Update() {
  engine::Collider* col = collider.Get();
  if (!col) return;
  if (_abierta && !col->isTrigger) {
    col->SetTrigger(true);
    return;
  }
  // Drops colliders that no longer exist; one destroyed in the doorway without an exit event would
  // otherwise keep the door passable for good.
  std::erase_if(cuerposDentro_, [](uint64_t k) {
    return !engine::Object::Resolve(engine::ObjectId{static_cast<uint32_t>(k >> 32), static_cast<uint32_t>(k)});
  });
  // All four conditions must hold, or the door could turn solid around somebody inside it. F makes
  // the angle signed, so 359.5 counts as -0.5 and passes.
  if (std::abs(F(transform().localEulerAngles().y)) <= 1.0f && !_jugadorAtravesado && cuerposDentro_.empty() &&
      col->isTrigger)
    col->SetTrigger(false);
}

// The doll is reached through the enemigo reference, if interaccionaConEnemigo allows it. For a
// cat the climb ends at the first component implementing IN_IAbrirPuerta, so one touch makes one
// call.
void IT_Puerta::Tocada(engine::GameObject& otro) {
  if (otro.tag == ES_Tags::Enemigo && interaccionaConEnemigo) {
    if (EN_Enemigo* e = enemigo.Get()) e->Informar_AbrirPuerta(this);
  } else if (otro.tag == ES_Tags::Gato) {
    // The volume that touched the door may be a part of the creature, below the object that
    // carries its behaviour.
    for (engine::Transform* t = &otro.transform(); t; t = t->parent())
      for (engine::Component* c : t->gameObject()->Components())
        if (auto* gato = dynamic_cast<IN_IAbrirPuerta*>(c)) {
          gato->AbrirPuerta(this);
          return;
        }
  }
}

void IT_Puerta::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  if (!otro) return;
  if (otro->tag == ES_Tags::Jugador) _jugadorAtravesado = true;
  // Kinematic bodies and triggers do not hold the door passable. The key is the collider's, so a
  // body with two colliders has two entries.
  if (engine::Rigidbody* b = other.attachedRigidbody(); b && !b->isKinematic && !other.isTrigger)
    cuerposDentro_.insert(Clave(other.Id()));
  Tocada(*otro);
}

void IT_Puerta::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* otro = other.gameObject();
  if (otro && otro->tag == ES_Tags::Jugador) _jugadorAtravesado = false;
  // Erasing an unstored key does nothing, so the test from OnTriggerEnter need not be repeated,
  // and a body turned kinematic meanwhile is still removed.
  cuerposDentro_.erase(Clave(other.Id()));
}

void IT_Puerta::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::GameObject* otro = collision.gameObject()) Tocada(*otro);
}
