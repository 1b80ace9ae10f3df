/*
 * Handles the gun from pick-up to shot. Interaccionar lets the base class act first, then turns a
 * press of the shoot button into Disparar or, with no cartridge, into a click. Disparar casts one
 * ray from the camera and picks the reaction by the tag of what it meets: a bone knocks the
 * ragdoll down through DerribarMuñeco and is thrown, a padlock is destroyed, a cat dies. Recoil,
 * sound and the Destello sequence follow whether or not anything was hit.
 */
#include "game/puzzles/puzzle5/PZ_5_Arma.h"

#include "game/core/ES_Tags.h"
#include "game/creatures/GT_Gato.h"
#include "game/core/ST_Utilidades.h"
#include "game/enemy/IN_IRagdoll.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/ST_EnlaceTardio.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/puzzle5/PZ_5_LanzarHueso.h"
#include "game/puzzles/puzzle5/PZ_5_Puerta.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void PZ_5_Arma::Reflect(engine::TypeBuilder<PZ_5_Arma>& t) {
  t.Field("Cargada", &PZ_5_Arma::Cargada)
      .Field("camaraJugador", &PZ_5_Arma::camaraJugador)
      .Field("enemigoRagdoll", &PZ_5_Arma::enemigoRagdoll)
      .Field("audioSource", &PZ_5_Arma::audioSource)
      .Field("destello", &PZ_5_Arma::destello)
      .Field("_disparos", &PZ_5_Arma::_disparos)
      .Field("_ultimoImpacto", &PZ_5_Arma::_ultimoImpacto)
      .Operation("Disparar", &PZ_5_Arma::Disparar);
}
VG_REGISTER_COMPONENT(PZ_5_Arma);

void PZ_5_Arma::Inicializar_Awake() {
  IT_Recogible::Inicializar_Awake();
  // References already set are kept; just the empty ones are filled. If no camera is found either,
  // shots still fire but meet nothing.
  if (!audioSource.Get()) audioSource = GetComponent<engine::AudioSource>();
  JG_Jugador* j = jugador.Get();
  if (!camaraJugador.Get() && j && j->camaraJugador.Get()) camaraJugador = j->camaraJugador->gameObject();
}

void PZ_5_Arma::Recoger(std::string ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  // The shoot button joins the buttons already shown.
  if (UI_Canvas* canvas = UI_Canvas::canvas.Get()) canvas->ActivarBotones({Acciones::Disparar}, false);
}

void PZ_5_Arma::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // Ignoring the release gives one shot for each press, and _recodigo must be set for the gun to
  // answer.
  if (accion != Acciones::Disparar || seSolto || !_recodigo) return;
  if (Cargada) {
    Disparar();
  } else if (Sonidos* s = Sonidos::sonidos.Get(); s && audioSource.Get()) {
    // The empty click, and nothing else.
    ST_Utilidades::Reproducir(*audioSource, s->escopeta_vacia, 0.3f, false);
  }
}

// Does not look at Cargada itself: Interaccionar does so before calling, while a call through the
// exposed operation fires regardless.
void PZ_5_Arma::Disparar() {
  // 1. The cartridge is spent, whatever the shot meets.
  Cargada = false;
  ++_disparos;
  // An empty path stands for a miss, so the last shot's target must not linger here.
  _ultimoImpacto.clear();
  // 2. and 3. One ray along the centre of the view; a player being caught hits nothing.
  static const uint32_t capas = engine::ProjectSettings::GetMask(
      {ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Interactivo, ES_Tags::Interactivo_C, ES_Tags::Hueso, ES_Tags::Animal});
  engine::GameObject* cam = camaraJugador.Get();
  JG_Jugador* j = jugador.Get();
  engine::RaycastHit hit;
  // A missing player does not block the ray; one that is present with Reactivado false does.
  if (cam && (!j || j->Reactivado) &&
      engine::Physics::Raycast(cam->transform().position(), cam->transform().forward(), alcance, capas, &hit,
                               engine::QueryTriggers::Ignore) &&
      hit.collider) {
    // This is the nearest collider on the masked layers, so scenery in front of a target takes the
    // shot. Whatever has none of the three tags is recorded and nothing more.
    engine::GameObject* o = hit.collider->gameObject();
    // Kept as text before the target reacts, so the log line below does not depend on the object
    // still being there.
    _ultimoImpacto = o->Path();
    if (o->CompareTag(ES_Tags::Hueso)) {
      // The knock-down does not depend on the bone having a PZ_5_LanzarHueso, and it comes before
      // the bone is thrown.
      DerribarMuñeco();
      if (PZ_5_LanzarHueso* h = o->GetComponent<PZ_5_LanzarHueso>())
        h->Disparar(cam->transform().position(), cam->transform().forward(), fuerzaHueso, hit.point);
      if (ES_Logros_Activador* l = ES_Logros_Activador::logrosActivador.Get()) l->Comprobar_Logro_13_La_Escopeta();
    } else if (o->CompareTag(ES_Tags::Candado)) {
      if (PZ_5_Puerta* p = o->GetComponent<PZ_5_Puerta>()) p->Destruir();
    } else if (o->CompareTag(ES_Tags::Gato)) {
      if (GT_Gato* gato = o->GetComponent<GT_Gato>()) gato->Morir();
    }
  }
  engine::Log::Info(gameObject()->Path() + ": shot, " + (_ultimoImpacto.empty() ? "nothing hit" : "hit " + _ultimoImpacto));
  // 4. The arm's recoil, from its first frame.
  if (JG_Brazo* brazo = j ? j->brazo.Get() : nullptr)
    if (engine::Animator* a = brazo->animatorBrazoMovimiento.Get(); a && a->HasState("Disparar")) {
      a->Rebind();
      a->Play("Disparar");
    }
  // 5. The blast, and its flash.
  if (Sonidos* s = Sonidos::sonidos.Get(); s && audioSource.Get())
    ST_Utilidades::Reproducir(*audioSource, s->escopeta_disparo, 0.34f, false);
  if (destello.Get()) StartSequence(Destello());
}

void PZ_5_Arma::DerribarMuñeco() {
  engine::GameObject* m = enemigoRagdoll.Get();
  if (!m) return;
  // The search takes in plain components and casts each, because IN_IRagdoll is an interface
  // rather than a component type to ask for. The first match is enough, and the lookup by name is
  // tried when there is none.
  for (engine::Component* c : m->GetComponentsInChildren<engine::Component>(true))
    if (auto* r = dynamic_cast<IN_IRagdoll*>(c)) {
      r->Activar_Ragdoll();
      return;
    }
  // A ragdoll that opens its knock-down only by name.
  if (engine::Component* r = ST_EnlaceTardio::BuscarEn(m, "EN_Ragdoll")) ST_EnlaceTardio::Llamar(r, "Activar_Ragdoll");
}

engine::Sequence PZ_5_Arma::Destello() {
  // The flash bursts ahead along the line of fire, whatever pose the arm holds the gun in.
  for (float t = 0; t < duracionDestello; t += engine::Time::deltaTime()) {
    // Both references are read again each frame, since either object may vanish while the flash
    // lasts. Without the flash the sequence ends; without the camera the flash just stays where it
    // was.
    engine::GameObject* d = destello.Get();
    engine::GameObject* cam = camaraJugador.Get();
    if (!d) co_return;
    d->SetActive(true);
    if (cam) d->transform().SetPosition(cam->transform().position() + cam->transform().forward() * distanciaDestello);
    co_await engine::NextFrame();
  }
  if (engine::GameObject* d = destello.Get()) d->SetActive(false);
}
