/*
 * Plays the player's death as one timed sequence, Morir, with a per-frame turn of the view beside
 * it. Reproducir starts both and refuses a second run while _mirando or _reproduciendo is set.
 * LateUpdate owns the rotation until the stab; from then on the rig stands still, because its
 * copying of the player is switched off until control returns. Near the end Morir waits for the
 * player's Reactivado flag, so the wake-up timing belongs to JG_Jugador. The clock runs as a
 * sequence of its own, started by Morir or from outside.
 */
#include "game/player/JG_AnimacionMorir.h"

#include <algorithm>

#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/enemy/MS_MusicaPersecucion.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/EX_CopiarTransform_Eje_Y.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "game/presentation/Sonidos.h"
#include "game/presentation/UI_Canvas_Dinamico.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void JG_AnimacionMorir::Reflect(engine::TypeBuilder<JG_AnimacionMorir>& t) {
  t.Field("jugador", &JG_AnimacionMorir::jugador)
      .Field("enemigo", &JG_AnimacionMorir::enemigo)
      .Field("camaraJugador", &JG_AnimacionMorir::camaraJugador)
      .Field("camaraJugadorDepth", &JG_AnimacionMorir::camaraJugadorDepth)
      .Field("joystick", &JG_AnimacionMorir::joystick)
      .Field("camaraAnimacion", &JG_AnimacionMorir::camaraAnimacion)
      .Field("copiarEjeY", &JG_AnimacionMorir::copiarEjeY)
      .Field("animator", &JG_AnimacionMorir::animator)
      .Field("texto", &JG_AnimacionMorir::texto)
      .Field("_mirando", &JG_AnimacionMorir::_mirando)
      .Field("_fov_de_inicio", &JG_AnimacionMorir::_fov_de_inicio)
      .Field("_reproduciendo", &JG_AnimacionMorir::_reproduciendo)
      .Operation("Reproducir", &JG_AnimacionMorir::Reproducir)
      .Operation("Reiniciar", &JG_AnimacionMorir::Reiniciar)
      .Operation("Mostrar_Hora", &JG_AnimacionMorir::Mostrar_Hora);
}
VG_REGISTER_COMPONENT(JG_AnimacionMorir);

namespace {

// Does nothing without the audio service or a clip, so callers may pass a null clip when the sound
// table is missing. Without a scene state the sound goes out with no mixer group.
void Sonar(engine::AudioClipPtr clip, const engine::Vec3& posicion, float volumen) {
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  if (ST_Audio* audio = ST_Audio::audio.Get(); audio && clip)
    audio->ReproducirAudioEnPosicion(std::move(clip), posicion, volumen, e ? e->audioGlobal : nullptr);
}

MS_MusicaPersecucion* MusicaPersecucion(EN_Voces* voces) { return voces ? voces->musicaPersecucion.Get() : nullptr; }

}  // namespace

// The field of view set on the animation camera is kept as the resting value, which the zoom out
// ends on and Reiniciar restores. Without a camera the default of 60 stays.
void JG_AnimacionMorir::Start() {
  if (engine::Camera* c = camaraAnimacion.Get()) _fov_de_inicio = c->fieldOfView;
  if (engine::Text* t = texto.Get()) t->SetEnabled(false);
}

// The player's two cameras always get the opposite state of the animation camera, so one call
// hands the picture over completely.
void JG_AnimacionMorir::UsarCamaraAnimacion(bool animacion) {
  if (engine::Camera* c = camaraAnimacion.Get()) c->SetEnabled(animacion);
  if (engine::Camera* c = camaraJugador.Get()) c->SetEnabled(!animacion);
  if (engine::Camera* c = camaraJugadorDepth.Get()) c->SetEnabled(!animacion);
}

void JG_AnimacionMorir::Fov(float grados) {
  if (engine::Camera* c = camaraAnimacion.Get()) c->fieldOfView = grados;
}

void JG_AnimacionMorir::Reproducir() {
  // A second catch while the first still plays changes nothing.
  if (_mirando || _reproduciendo) return;
  // Buttons and stick are released first, so that no held input carries on into the death.
  if (UI_Canvas* c = UI_Canvas::canvas.Get()) c->DesactivarBotones();
  if (engine::MovementStick* s = joystick.Get()) s->ResetStick();
  // The look at the doll runs every frame from here (LateUpdate), beside the sequence.
  _mirando = true;
  // The turn starts from the present rotation; a value left from an earlier catch would make the
  // view jump.
  _mirada = transform().rotation();
  _reproduciendo = true;
  // If the sequence cannot start, the flag is taken back, since Morir is what would otherwise
  // clear it.
  if (!StartSequence(Morir())) _reproduciendo = false;
}

// Ends the look and the zoom only: a running Morir goes on, and the cameras stay as they are.
void JG_AnimacionMorir::Reiniciar() {
  _mirando = false;
  Fov(_fov_de_inicio);
}

// After the rig has been put on the player for this frame, the view turns toward the doll's
// face (its position a little lowered). The turn keeps its own rotation so that it converges.
void JG_AnimacionMorir::LateUpdate() {
  if (!_mirando) return;
  engine::GameObject* e = enemigo.Get();
  if (!e) return;
  const engine::Vec3 hacia = (e->transform().position() - engine::Vec3(0, 0.1f, 0)) - transform().position();
  // With the doll practically at the camera there is no direction to look in, and normalizing a
  // zero vector would give NaN.
  if (glm::length(hacia) < 1e-4f) return;
  const engine::Quat objetivo = engine::math::LookRotation(glm::normalize(hacia), engine::Vec3(0, 1, 0));
  // The share is of the way still left: at 60 frames per second 25/60, about 0.42 per frame. From
  // 0.04 s per frame upward it is clamped to 1 and the view snaps onto the doll.
  const float f = std::clamp(velocidadMirada * engine::Time::deltaTime(), 0.0f, 1.0f);
  // Interpolating from transform().rotation() instead would restart each frame from the level
  // heading that EX_CopiarTransform_Eje_Y writes in Update, and the view would never arrive.
  _mirada = glm::slerp(_mirada, objetivo, f);
  transform().SetRotation(_mirada);
}

// Runs across many frames, each co_await giving control back to the engine. The numbered steps
// depend on their order: the player is moved behind the black screen, and control returns after
// the wake-up.
engine::Sequence JG_AnimacionMorir::Morir() {
  Sonidos* s = Sonidos::sonidos.Get();
  EN_Enemigo* doll = enemigo.Get() ? enemigo->GetComponent<EN_Enemigo>() : nullptr;
  EN_Voces* voces = doll ? doll->voces.Get() : nullptr;
  // 1. The music stops under the catch sting; the animation camera takes over.
  if (s) {
    if (engine::AudioSource* a = s->musicaAmbiente.Get()) a->Stop();
    if (engine::AudioSource* a = s->sonidoFinal.Get()) a->Play();
  }
  if (MS_MusicaPersecucion* m = MusicaPersecucion(voces)) m->Detener();
  UsarCamaraAnimacion(true);
  // 2. Zoom in.
  for (float t = 0; t < tiempoAcercar; t += engine::Time::deltaTime()) {
    // Linear in time: at t = 0.35 of 0.7 s the angle is 90 - 45 * 0.5 = 67.5 degrees. The loop
    // ends without drawing t = 0.7, hence the exact value set after it.
    Fov(fovCaptura + (fovAcercado - fovCaptura) * (t / tiempoAcercar));
    co_await engine::NextFrame();
  }
  // 3. The stab: the view stops following the doll and the rig stays where the player died.
  Fov(fovAcercado);
  _mirando = false;
  // The copying has to stop too, or its next Update would level the view and turn it back to the
  // player's heading. It resumes in step 9.
  if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.Get()) c->copiando = false;
  // The copy of the player's heading may have run this frame already: the view stays on the doll.
  transform().SetRotation(_mirada);
  Sonar(s ? s->acuchillar : nullptr, transform().position(), 1.0f);
  if (engine::Animator* a = animator.Get(); a && a->HasState("MorirParado")) a->Play("MorirParado");
  // 4. Zoom back out while falling.
  for (float t = 0; t < tiempoAlejar; t += engine::Time::deltaTime()) {
    // Ends on the camera's own angle, not on the 90 of the catch: with 60 degrees the halfway
    // value is 45 + 15 * 0.5 = 52.5.
    Fov(fovAcercado + (_fov_de_inicio - fovAcercado) * (t / tiempoAlejar));
    co_await engine::NextFrame();
  }
  Fov(_fov_de_inicio);
  // 5. On the floor; black.
  Sonar(s ? s->cuerpo_golpeando_suelo : nullptr, transform().position(), 0.9f);
  if (UI_Canvas_Dinamico* c = UI_Canvas_Dinamico::canvas_dinamico.Get())
    c->AparecerFondoNegro(tiempoNegro, true, fundidoNegro);
  // The same time that was handed to the black screen, so the move to the resurrection point comes
  // when that time is up.
  co_await engine::WaitSeconds(tiempoNegro);
  // 6. The fifth catch ends the night.
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.Get();
  // JG_Jugador::Es_Atacado counts the catch before it calls Reproducir, so the present catch is
  // already included here.
  if (estado && estado->SinVidas()) {
    engine::Log::Info("JG_AnimacionMorir: the fifth catch, loading EscenaMorir");
    if (ES_EscenaCargando* cargador = ES_EscenaCargando::DeLaEscena()) cargador->CargarEscenaAsyncronica("EscenaMorir");
    else engine::Log::Error("JG_AnimacionMorir: the scene has no loader; EscenaMorir cannot be loaded");
    if (engine::GameObject* e = enemigo.Get()) e->SetActive(false);
    // _reproduciendo stays set on this way out, so further catches are ignored while the death
    // scene loads.
    co_return;
  }
  // 7. An hour later, at the resurrection point.
  if (UI_Canvas* c = UI_Canvas::canvas.Get()) c->DesactivarBotones();
  // Does not hold up this sequence: the clock shows while the player is being moved and woken.
  Mostrar_Hora();
  JG_Jugador* j = jugador.Get();
  if (j) Sonar(s ? s->suspenso_1 : nullptr, j->transform().position(), 1.0f);
  if (s) {
    if (engine::AudioSource* a = s->vocesAmbiente.Get()) a->volume = 0.12f;
    if (engine::AudioSource* a = s->musicaAmbiente.Get()) {
      a->volume = 0.1f;
      a->Play();
    }
  }
  if (MS_MusicaPersecucion* m = MusicaPersecucion(voces)) {
    // Silenced before the track is changed and restarted, so the chase music runs again without
    // being heard at once.
    m->volumen = 0;
    m->CambiarDeAudio();
    m->Reproducir();
  }
  if (voces) voces->_musicaActivada = false;
  if (j) {
    // This also schedules the Reactivar call 4.5 s ahead, which the wait of step 8 counts on.
    j->Recolocar_Y_Despertar();
    // Copying is still off, so the rig has to be put at the new place by hand.
    if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.Get(); c && j->puntoResucitacion.Get())
      c->AsignarTransform(&j->puntoResucitacion->transform());
    // The identity rotation (w first) clears the tilt that the player's first child still had from
    // before the catch.
    if (j->transform().childCount() > 0) j->transform().GetChild(0)->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
  // The rig's camera wakes up with the player's head.
  if (engine::Animator* a = animator.Get(); a && a->HasState("Despertar")) a->Play("Despertar");
  // 8. Still until the player is up.
  co_await engine::WaitUntil([this] {
    // Looked up anew at each check; a player that no longer exists ends the wait instead of
    // blocking it for good.
    JG_Jugador* p = jugador.Get();
    return !p || p->Reactivado;
  });
  if (JG_Jugador* p = jugador.Get()) p->DesbloquearMovimiento();
  co_await engine::WaitSeconds(0.1f);
  // 9. The player's own eyes and buttons again.
  UsarCamaraAnimacion(false);
  if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.Get()) c->copiando = true;
  if (UI_Canvas* c = UI_Canvas::canvas.Get()) c->ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
  // Cleared before the voices fade, so a new catch is accepted during those last 0.7 s.
  _reproduciendo = false;
  // 10. The ambient voices fade away.
  for (float t = 0; t < 0.7f; t += engine::Time::deltaTime()) {
    // Falls in a straight line from the 0.12 set in step 7: after 0.35 s the volume is 0.06.
    if (s)
      if (engine::AudioSource* a = s->vocesAmbiente.Get()) a->volume = 0.12f * (1.0f - t / 0.7f);
    co_await engine::NextFrame();
  }
  // The last pass of the loop still leaves a small volume, so the zero is set here.
  if (s)
    if (engine::AudioSource* a = s->vocesAmbiente.Get()) a->volume = 0;
}

void JG_AnimacionMorir::Mostrar_Hora() { StartSequence(Hora()); }

// Without a text nothing is shown. The text is looked up again after each wait, as it may be gone
// by then.
engine::Sequence JG_AnimacionMorir::Hora() {
  engine::Text* t = texto.Get();
  if (!t) co_return;
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  // The digit is the count from Vidas: 2 gives "02:00", and a missing scene state gives "00:00".
  // The fixed leading zero suits one-digit counts.
  t->SetText("0" + std::to_string(e ? e->Vidas() : 0) + ":00");
  t->color = engine::Color{0.925f, 0.925f, 0.925f, 0.925f};
  t->SetEnabled(true);
  co_await engine::WaitSeconds(2.5f);
  for (float s = 0; s < 1.25f; s += engine::Time::deltaTime()) {
    // Only the alpha changes: at s = 0.625 of 1.25 s it is 0.5.
    if (engine::Text* l = texto.Get()) l->color = engine::Color{1, 1, 1, 1.0f - s / 1.25f};
    co_await engine::NextFrame();
  }
  if (engine::Text* l = texto.Get()) {
    l->color = engine::Color{1, 1, 1, 0};
    l->SetEnabled(false);
  }
}
