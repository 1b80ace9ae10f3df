/*
 * Turns look input into a smoothed, limited rotation of a fixed camera. Enabling the object runs
 * Activar, which sets the starting angles and makes this the scene's main camera; disabling it
 * runs Desactivar, which gives that role back to the player's camera. Between the two, Update
 * consumes the shared look input and writes the angles to the transform.
 */
#include "game/interaction/EC_Camara.h"

#include <algorithm>
#include <cmath>

#include "game/core/ES_EstadoEscena.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"

void EC_Camara::Reflect(engine::TypeBuilder<EC_Camara>& t) {
  t.Field("jugador", &EC_Camara::jugador)
      .Field("vision", &EC_Camara::vision)
      .Field("camara", &EC_Camara::camara)
      .Field("_rotacionInicial", &EC_Camara::_rotacionInicial)
      .Field("_mirarA", &EC_Camara::_mirarA)
      .Field("_activado", &EC_Camara::_activado)
      .Field("rotacionX", &EC_Camara::rotacionX)
      .Field("rotacionY", &EC_Camara::rotacionY)
      .Field("sensibilidad", &EC_Camara::sensibilidad)
      .Field("minimoX", &EC_Camara::minimoX)
      .Field("maximoX", &EC_Camara::maximoX)
      .Field("minimoY", &EC_Camara::minimoY)
      .Field("maximoY", &EC_Camara::maximoY)
      .Field("suavidad", &EC_Camara::suavidad);
}
VG_REGISTER_COMPONENT(EC_Camara);

void EC_Camara::Awake() {
  engine::Engine* e = engine::Engine::Current();
  if (!jugador.Get() && e) jugador = e->scenes().FindObjectOfType<JG_Jugador>(true);
  // Needs jugador, so it comes after the search above; references already assigned are kept.
  if (!vision.Get() && jugador.Get()) vision = jugador->vision;
  if (!camara.Get()) camara = gameObject()->GetComponent<engine::Camera>();
}

void EC_Camara::Activar() {
  rotacionX = _rotacionInicial.y;
  // The stored pitch has the opposite sign to the Euler angle. A start of {20, 30} gives rotacionX
  // 30 and rotacionY -20, written back as Euler {20, 30, 0}.
  rotacionY = -_rotacionInicial.x;
  // Clears the smoothed turn left from the last visit, which would otherwise keep the view
  // drifting on entry.
  _mirarA = {0, 0};
  if (engine::Camera* c = camara.Get()) c->SetEnabled(true);
  _activado = true;
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get()) {
    e->camaraPrincipal = camara.Get();
    if (engine::AudioListener* l = e->audioListenerJugador.Get()) l->SetEnabled(false);
  }
  transform().SetLocalEulerAngles({-rotacionY, rotacionX, 0});
}

void EC_Camara::Desactivar() {
  if (engine::Camera* c = camara.Get()) c->SetEnabled(false);
  // The stick held on entering does not walk the player off on leaving.
  engine::Input::firstPerson().move = {0, 0};
  engine::Input::firstPerson().resetStick = true;
  _activado = false;
  if (ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get()) {
    e->camaraPrincipal = e->camaraJugador;
    if (engine::AudioListener* l = e->audioListenerJugador.Get()) l->SetEnabled(true);
  }
}

void EC_Camara::Update() {
  if (!_activado) return;
  // The name label and the buttons keep following what is looked at from in here.
  if (JG_Vision* v = vision.Get()) v->ActualizarVision(transform());
  // The look pad's turn of this frame (the mouse feeds the same input on a desktop).
  engine::FirstPersonInput& in = engine::Input::firstPerson();
  _inputX = in.look.x;
  _inputY = in.look.y;
  // Input is used up here so the same movement is not added again next frame.
  in.look = {0, 0};
  _sensibilidad = sensibilidad;
  // The cap at 1 stops a long frame from overshooting the input. With suavidad 12 and a 0.02 s
  // frame the factor is 0.24, so a look of 10 first gives 2.4, or 2.4 degrees at sensitivity 10.
  const float f = std::clamp(suavidad * engine::Time::deltaTime(), 0.0f, 1.0f);
  _mirarA.x += (_inputX - _mirarA.x) * f;
  _mirarA.y += (_inputY - _mirarA.y) * f;
  rotacionX += _mirarA.x * _sensibilidad / 10.0f;
  rotacionY += _mirarA.y * _sensibilidad / 10.0f;
  // Clamping the stored angle, not just the one shown, means pushing against a limit builds up no
  // excess to undo when turning back.
  if (minimoX != sinLimite && maximoX != sinLimite) rotacionX = std::clamp(rotacionX, minimoX, maximoX);
  if (minimoY != sinLimite && maximoY != sinLimite) rotacionY = std::clamp(rotacionY, minimoY, maximoY);
  transform().SetLocalEulerAngles({-rotacionY, rotacionX, 0});
}
