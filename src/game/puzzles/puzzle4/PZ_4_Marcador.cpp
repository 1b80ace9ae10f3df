/*
 * Turns one dial a step at a time and tells the lock when a step is done. Interaccionar raises
 * _girando and starts Girar, which animates the turn, advances digito and only then calls
 * ComprobarCodigo; the lock reads the symbol back through ObtenerDigito. When the code matches,
 * the lock sets completado, which ends manual turning, and later calls GirarConstantemente, after
 * which Update does the rotating.
 */
#include "game/puzzles/puzzle4/PZ_4_Marcador.h"

#include <algorithm>

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle4/PZ_4_Puerta.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

// ObtenerDigito is exposed through Digito, which wraps the character in a string.
void PZ_4_Marcador::Reflect(engine::TypeBuilder<PZ_4_Marcador>& t) {
  t.Field("puerta", &PZ_4_Marcador::puerta)
      .Field("audioSource", &PZ_4_Marcador::audioSource)
      .Field("tipo", &PZ_4_Marcador::tipo)
      .Field("digito", &PZ_4_Marcador::digito)
      .Field("completado", &PZ_4_Marcador::completado)
      .Field("digitos_letras_1", &PZ_4_Marcador::digitos_letras_1)
      .Field("digitos_letras_2", &PZ_4_Marcador::digitos_letras_2)
      .Field("digitos_numeros", &PZ_4_Marcador::digitos_numeros)
      .Field("grados", &PZ_4_Marcador::grados)
      .Field("tiempoDeGiro", &PZ_4_Marcador::tiempoDeGiro)
      .Field("_girando", &PZ_4_Marcador::_girando)
      .Field("_girandoConstantemente", &PZ_4_Marcador::_girandoConstantemente)
      .Operation("ObtenerDigito", &PZ_4_Marcador::Digito)
      .Operation("GirarConstantemente", &PZ_4_Marcador::GirarConstantemente);
}
VG_REGISTER_COMPONENT(PZ_4_Marcador);

void PZ_4_Marcador::Start() { pz::Nombrar(*this, "Marcador", "Dial"); }

void PZ_4_Marcador::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger || seSolto || _girando || completado) return;
  // Set before the first step runs, so a second press in the same frame is dropped too.
  _girando = true;
  StartSequence(Girar());
}

engine::Sequence PZ_4_Marcador::Girar() {
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->marcador_girar, transform().position(), 0.175f);
  const engine::Quat inicio = transform().localRotation();
  const engine::Quat meta = inicio * glm::angleAxis(glm::radians(grados), engine::Vec3(1, 0, 0));
  for (float t = 0; t < 1.0f;) {
    transform().SetLocalRotation(glm::normalize(glm::slerp(inicio, meta, t)));
    // t is the share of the step done: with 0.5 s a step, a frame of 0.02 s adds 0.04, so the turn
    // takes 25 frames.
    t += engine::Time::deltaTime() / tiempoDeGiro;
    co_await engine::NextFrame();
  }
  // The loop ends before drawing t = 1, so the exact goal is set here and no error builds up from
  // step to step.
  transform().SetLocalRotation(meta);
  // Every dial wraps at the length of the first alphabet, whatever it shows.
  digito = (digito + 1) % static_cast<int32_t>(std::max<size_t>(1, digitos_letras_1.size()));
  // digito must already be advanced, or the lock would compare the previous symbol.
  if (PZ_4_Puerta* p = puerta.Get()) p->ComprobarCodigo();
  _girando = false;
}

char PZ_4_Marcador::ObtenerDigito() const {
  const std::string* alfabeto = nullptr;
  switch (tipo) {
    case Tipo::Letra1: alfabeto = &digitos_letras_1; break;
    case Tipo::Letra2: alfabeto = &digitos_letras_2; break;
    case Tipo::Numero: alfabeto = &digitos_numeros; break;
  }
  // The wrap follows the first alphabet, so an index can lie past the end of a shorter one; it
  // then reads as '.'.
  if (!alfabeto || digito < 0 || static_cast<size_t>(digito) >= alfabeto->size()) return '.';
  return (*alfabeto)[static_cast<size_t>(digito)];
}

void PZ_4_Marcador::GirarConstantemente(int32_t sentido) {
  if (_girandoConstantemente) return;
  _girandoConstantemente = true;
  // Zero counts as forward, so the dial always has a direction.
  sentido_ = sentido < 0 ? -1 : 1;
  if (engine::AudioSource* a = audioSource.Get()) a->Play();
}

void PZ_4_Marcador::Update() {
  VisibleParaMano = !completado;
  if (!_girandoConstantemente) return;
  // The spin is a little faster than a manual step: 60 degrees in 0.5 * 0.8 = 0.4 s, or 150
  // degrees a second.
  const float paso = grados * engine::Time::deltaTime() / (tiempoDeGiro * 0.8f) * static_cast<float>(sentido_);
  transform().SetLocalRotation(transform().localRotation() * glm::angleAxis(glm::radians(paso), engine::Vec3(1, 0, 0)));
}
