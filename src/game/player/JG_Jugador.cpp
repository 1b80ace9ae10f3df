/*
 * Runs the player's life in a scene: the opening, the power of the game, being caught, waking up
 * and passing through a duct. Timed work is done by delayed calls named by string and by sequences
 * that give control back between steps. A catch is shared with JG_AnimacionMorir: Es_Atacado
 * freezes the player and starts the death, the death calls Recolocar_Y_Despertar, and the
 * Reactivado flag tells it when to let the player move. Escondido and _recolocando cover the time
 * spent in a duct.
 */
#include "game/player/JG_Jugador.h"

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Vision.h"
#include "game/player/ST_EnlaceTardio.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "game/presentation/UI_Canvas_Dinamico.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

// CerrarPuerta, CambiarCamara and Reactivar are also named as strings in the Invoke calls below,
// so a rename has to reach both places.
void JG_Jugador::Reflect(engine::TypeBuilder<JG_Jugador>& t) {
  t.Field("vision", &JG_Jugador::vision)
      .Field("brazo", &JG_Jugador::brazo)
      .Field("jugadorAnimacionMorir", &JG_Jugador::jugadorAnimacionMorir)
      .Field("enemigo", &JG_Jugador::enemigo)
      .Field("fp_Controller", &JG_Jugador::fp_Controller)
      .Field("fp_CameraLook", &JG_Jugador::fp_CameraLook)
      .Field("camaraJugador", &JG_Jugador::camaraJugador)
      .Field("audioListener", &JG_Jugador::audioListener)
      .Field("navMeshObstacle", &JG_Jugador::navMeshObstacle)
      .Field("audioJugador", &JG_Jugador::audioJugador)
      .Field("puntoResucitacion", &JG_Jugador::puntoResucitacion)
      .Field("camaraAnimator", &JG_Jugador::camaraAnimator)
      .Field("camaraOutline", &JG_Jugador::camaraOutline)
      .Field("objetosParaDestacar", &JG_Jugador::objetosParaDestacar)
      .Field("Reactivado", &JG_Jugador::Reactivado)
      .Field("Escondido", &JG_Jugador::Escondido)
      .Field("superVelocidad_velocidadCaminar", &JG_Jugador::superVelocidad_velocidadCaminar)
      .Field("superVelocidad_velocidadAgachado", &JG_Jugador::superVelocidad_velocidadAgachado)
      .Field("SuperVelocidad_Activado", &JG_Jugador::SuperVelocidad_Activado)
      .Field("tiempoDeJuego", &JG_Jugador::tiempoDeJuego)
      .Field("_recolocando", &JG_Jugador::_recolocando)
      .Operation("CerrarPuerta", &JG_Jugador::CerrarPuerta)
      .Operation("CambiarCamara", &JG_Jugador::CambiarCamara)
      .Operation("Activar_Poder", &JG_Jugador::Activar_Poder)
      .Operation("Es_Atacado", &JG_Jugador::Es_Atacado)
      .Operation("BloquearMovimiento", &JG_Jugador::BloquearMovimiento)
      .Operation("DesbloquearMovimiento", &JG_Jugador::DesbloquearMovimiento)
      .Operation("ActivarCamara", &JG_Jugador::ActivarCamara)
      .Operation("DesactivarCamara", &JG_Jugador::DesactivarCamara)
      .Operation("Obstaculo", &JG_Jugador::Obstaculo)
      .Operation("Recolocar_Y_Despertar", &JG_Jugador::Recolocar_Y_Despertar)
      .Operation("Reactivar", &JG_Jugador::Reactivar);
}
VG_REGISTER_COMPONENT(JG_Jugador);

namespace {

engine::AudioMixerGroup* GrupoEscena() {
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  return e ? e->audioGlobal : nullptr;
}

// Silent without the audio service or a clip, which lets callers pass null when the sound table is
// missing.
void Sonar(engine::AudioClipPtr clip, const engine::Vec3& posicion, float volumen) {
  if (ST_Audio* audio = ST_Audio::audio.Get(); audio && clip)
    audio->ReproducirAudioEnPosicion(std::move(clip), posicion, volumen, GrupoEscena());
}

void FondoNegro(float espera, float fundido) {
  if (UI_Canvas_Dinamico* c = UI_Canvas_Dinamico::canvas_dinamico.Get()) c->AparecerFondoNegro(espera, true, fundido);
}

}  // namespace

void JG_Jugador::Awake() { Inicializar(); }

// Gives the scene state the player's camera and listener. It runs from Awake, so that they are in
// place before the objects loaded with the scene get their Start.
void JG_Jugador::Inicializar() {
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get()) {
    e->camaraJugador = camaraJugador.Get();
    e->camaraPrincipal = camaraJugador.Get();
    e->audioListenerJugador = audioListener.Get();
  }
}

// Null both when there is no rig and when the rig has no camera, so callers need one check.
engine::Camera* JG_Jugador::CamaraAnimacion() const {
  JG_AnimacionMorir* rig = jugadorAnimacionMorir.Get();
  return rig ? rig->camaraAnimacion.Get() : nullptr;
}

// The opening of a game.
void JG_Jugador::Start() {
  // A doll assigned in the scene is kept; the search is for a scene that names none.
  if (engine::Engine* e = engine::Engine::Current(); e && !enemigo.Get()) enemigo = e->scenes().FindObjectOfType<EN_Enemigo>(true);
  // 1. Nobody is hiding yet.
  Escondido = false;
  // 2. No buttons while the camera shows the room.
  if (UI_Canvas* c = UI_Canvas::canvas.Get()) c->DesactivarBotones();
  // 3. Out of the black.
  FondoNegro(0.75f, 1.35f);
  // 4. The door shuts behind the player.
  Invoke("CerrarPuerta", 1.0f);
  // 5. The camera animation of the opening.
  if (JG_AnimacionMorir* rig = jugadorAnimacionMorir.Get()) {
    // The picture belongs to the rig until CambiarCamara gives it back 2.6 s after the start. A
    // controller without the "Inicio" state leaves the camera still, but the handover comes all
    // the same.
    rig->UsarCamaraAnimacion(true);
    if (engine::Animator* a = rig->animator.Get(); a && a->HasState("Inicio")) a->Play("Inicio");
  }
  // 6. Then the player's own eyes and the buttons.
  Invoke("CambiarCamara", 2.6f);
  // 7. The power won for this game, if any.
  InicializarPoderes();
}

void JG_Jugador::Update() { tiempoDeJuego += engine::Time::deltaTime(); }

void JG_Jugador::CerrarPuerta() {
  Sonidos* s = Sonidos::sonidos.Get();
  // Heard 2 units along the world X axis from the player, whichever way the player faces.
  Sonar(s ? s->puerta_cerrandose_2 : nullptr, transform().position() + engine::Vec3(2, 0, 0), 0.4f);
}

// Undoes what Start did to the buttons and the cameras, at the end of the opening.
void JG_Jugador::CambiarCamara() {
  if (UI_Canvas* c = UI_Canvas::canvas.Get()) c->ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
  if (JG_AnimacionMorir* rig = jugadorAnimacionMorir.Get()) rig->UsarCamaraAnimacion(false);
}

void JG_Jugador::InicializarPoderes() {
  // Stays 0 when there is no game state to ask.
  int32_t poder = 0;
  if (ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get()) poder = e->DatosControlador().extrasActivados.poder_Activado;
  Activar_Poder(poder);
}

// Each call starts a sequence of its own and does not stop one already running.
void JG_Jugador::Activar_Poder(int32_t poder) { StartSequence(Poder(poder)); }

// Called when a power begins and not when it ends, so leaving the scene during the two minutes
// does not skip it.
void JG_Jugador::DesactivarPoder(int32_t poder) {
  if (ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get())
    e->DatosControlador().Desactivar_Extra(poder, ES_Datos_Controlador::TipoOtro::Poder);
}

// A value that is neither of the two powers ends the sequence after the first frame. The objects
// are looked up again after each long wait, as they may be gone by then.
engine::Sequence JG_Jugador::Poder(int32_t poder) {
  // 1. One frame, so every object of the scene has started.
  co_await engine::NextFrame();
  if (poder == poderVelocidad) {
    // 2. Faster for two minutes, then back to the speeds the controller started with.
    DesactivarPoder(poder);
    SuperVelocidad_Activado = true;
    if (engine::FirstPersonController* c = fp_Controller.Get()) {
      c->walkSpeed = superVelocidad_velocidadCaminar;
      c->crouchSpeed = superVelocidad_velocidadAgachado;
    }
    co_await engine::WaitSeconds(duracionPoder);
    if (engine::FirstPersonController* c = fp_Controller.Get()) {
      // Goes back to the controller's own starting speeds, not to those read just before the
      // power, so a boosted value can never be taken for the normal one.
      c->walkSpeed = c->startWalkSpeed();
      c->crouchSpeed = c->startCrouchSpeed();
    }
    SuperVelocidad_Activado = false;
  } else if (poder == poderOutline) {
    // 3. The key objects outlined for two minutes, then eight blinks 0.3 s apart, then off.
    DesactivarPoder(poder);
    for (auto& ref : objetosParaDestacar)
      if (IT_Remarcar* r = ref.Get()) {
        // The object is made active before Activar is called on it, as it may be switched off in
        // the scene.
        r->gameObject()->SetActive(true);
        r->Activar();
      }
    if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(true);
    co_await engine::WaitSeconds(duracionPoder);
    for (int i = 0; i < 8; ++i) {
      // Eight switches starting from on give off, on, and so forth, and end on again after 2.4 s.
      // The camera is therefore switched off once more at the end.
      if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(!c->enabled());
      co_await engine::WaitSeconds(0.3f);
    }
    for (auto& ref : objetosParaDestacar)
      if (IT_Remarcar* r = ref.Get()) r->Desactivar();
    if (engine::Camera* c = camaraOutline.Get()) c->SetEnabled(false);
  }
}

// The order matters: the catch is counted before the death starts, because the death asks SinVidas
// whether this was the last one. Hiding place and drone are left before the freeze, so that
// whatever they do to the player's controls does not undo it.
void JG_Jugador::Es_Atacado() {
  // A catch while the death of the last one still plays is no catch.
  if (JG_AnimacionMorir* rig = jugadorAnimacionMorir.Get(); rig && rig->_reproduciendo) return;
  // Caught in a hiding place (only a script can do that): out of it first, so the death is seen
  // from the player's own place.
  if (IT_Cartera* cartera = IT_Cartera::cartera.Get(); cartera && ST_EnlaceTardio::EsDeClase(cartera->ElementoEnUso.Get(), "EC_Collider"))
    ST_EnlaceTardio::Llamar(cartera->ElementoEnUso.Get(), "Salir");
  // 1. One more catch, never beyond five.
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get()) e->SumarCaptura();
  // 2. A drone being flown comes back first.
  if (IT_Cartera* cartera = IT_Cartera::cartera.Get(); cartera && cartera->ContieneClaseLlamada("DR_Dron")) {
    // The object in use comes first; the one in the wallet is asked when nothing is in use.
    IT_Interactivo* dron = cartera->ElementoEnUso.Get() ? cartera->ElementoEnUso.Get() : cartera->ElementoEnCartera.Get();
    if (ST_EnlaceTardio::LeerBandera(dron, "Usando", false)) ST_EnlaceTardio::Llamar(dron, "DejarDeManejar");
  }
  // 3-5. Frozen while the death plays, until the wake-up sets Reactivado again.
  BloquearMovimiento();
  if (JG_AnimacionMorir* rig = jugadorAnimacionMorir.Get()) rig->Reproducir();
  // The death reads this flag only after its zooms and the black screen, 0.7 + 0.8 + 1.75 = 3.25 s
  // later, so clearing it here is in time. Left true from the last wake-up, it would end that wait
  // at once.
  Reactivado = false;
}

// Walking and looking are locked together. Locks are not counted: a single DesbloquearMovimiento
// undoes any number of them.
void JG_Jugador::BloquearMovimiento() {
  if (engine::FirstPersonController* c = fp_Controller.Get()) c->SetEnabled(false);
  if (engine::FirstPersonLook* l = fp_CameraLook.Get()) l->SetEnabled(false);
}

void JG_Jugador::DesbloquearMovimiento() {
  if (engine::FirstPersonController* c = fp_Controller.Get()) c->SetEnabled(true);
  if (engine::FirstPersonLook* l = fp_CameraLook.Get()) l->SetEnabled(true);
}

// Camera and listener are switched as a pair, so that the sound is heard from where the picture is
// seen.
void JG_Jugador::ActivarCamara() {
  if (engine::Camera* c = camaraJugador.Get()) c->SetEnabled(true);
  if (engine::AudioListener* a = audioListener.Get()) a->SetEnabled(true);
}

void JG_Jugador::DesactivarCamara() {
  if (engine::Camera* c = camaraJugador.Get()) c->SetEnabled(false);
  if (engine::AudioListener* a = audioListener.Get()) a->SetEnabled(false);
}

void JG_Jugador::Obstaculo(bool estado) {
  if (engine::NavMeshObstacle* o = navMeshObstacle.Get()) o->SetEnabled(estado);
}

// Called by the death sequence while the movement is still locked. It does not unlock anything
// itself: the sequence does that once Reactivado is set.
void JG_Jugador::Recolocar_Y_Despertar() {
  // 1. To the resurrection point.
  if (engine::GameObject* punto = puntoResucitacion.Get())
    transform().SetPositionAndRotation(punto->transform().position(), punto->transform().rotation());
  // 2. Waking up.
  if (engine::Animator* a = camaraAnimator.Get(); a && a->HasState("Despertar")) a->Play("Despertar");
  // 3. Standing at once, whatever the ceiling where the player fell.
  if (engine::FirstPersonController* c = fp_Controller.Get()) c->CancelCrouch();
  // 4. Free to move 4.5 s later.
  Invoke("Reactivar", 4.5f);
}

// Ignored while an earlier passage is under way or when either end is missing. The flag is set
// before the start, so a second call in the same frame is refused, and taken back if the sequence
// cannot start.
void JG_Jugador::Recolocar_Conducto(engine::Transform* origen, engine::Transform* final) {
  if (_recolocando || !origen || !final) return;
  _recolocando = true;
  if (!StartSequence(Conducto(origen->gameObject(), final->gameObject()))) _recolocando = false;
}

// Takes the objects as Refs instead of the bare transforms, because the entrance is needed again
// after a wait and may be gone by then.
engine::Sequence JG_Jugador::Conducto(engine::Ref<engine::GameObject> origen, engine::Ref<engine::GameObject> final) {
  // 1. Hidden in the dark, out at the far end: the body turned to the exit's heading, the head
  //    tilted to its pitch.
  _recolocando = true;
  // Set before the move and kept for 0.4 + 2.6 = 3 s, so the player counts as hidden at both ends
  // of the duct.
  Escondido = true;
  FondoNegro(2.0f, 1.0f);
  // The controller and the look are off while the transforms are written, and on again in the same
  // frame, before the first wait.
  BloquearMovimiento();
  if (engine::GameObject* f = final.Get()) {
    engine::Transform& t = f->transform();
    transform().SetPosition(t.position());
    // The exit's angles are split: for an exit without a parent at (30, 90, 0) the body turns to
    // 90 and the first child tilts by 30. The body itself stays upright.
    transform().SetLocalEulerAngles({0, t.localEulerAngles().y, 0});
    if (transform().childCount() > 0) transform().GetChild(0)->SetLocalEulerAngles({t.eulerAngles().x, 0, 0});
  }
  DesbloquearMovimiento();
  co_await engine::WaitSeconds(0.4f);
  // 2. The hatch shuts behind.
  Sonidos* s = Sonidos::sonidos.Get();
  // Sounds at the entrance, where the hatch is, although the player already stands at the exit.
  if (engine::GameObject* o = origen.Get()) Sonar(s ? s->cerrar_compuerta : nullptr, o->transform().position(), 1.0f);
  // From here another passage may begin, 2.6 s before this one stops hiding the player.
  _recolocando = false;
  co_await engine::WaitSeconds(2.6f);
  // 3. Seen again.
  if (EN_Enemigo* e = enemigo.Get())
    if (EN_Vision* v = e->vision.Get()) v->_perderDeVista = false;
  // Comes last, after the flag on the doll's vision has been cleared.
  Escondido = false;
}
