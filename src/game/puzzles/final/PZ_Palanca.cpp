/*
 * Runs the lever in two stages, kept in _preparado and _activado. The first press needs a battery
 * among the player's slots, uses it up and shows the fitted model. A later press tips the arm,
 * tells the gate to open at once and plays the gate's own sound after a delay.
 */
#include "game/puzzles/final/PZ_Palanca.h"

#include "game/interaction/IT_Puerta.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Bateria.h"
#include "platform/core/Math.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void PZ_Palanca::Reflect(engine::TypeBuilder<PZ_Palanca>& t) {
  t.Field("puerta", &PZ_Palanca::puerta)
      .Field("animator", &PZ_Palanca::animator)
      .Field("bateria", &PZ_Palanca::bateria)
      .Field("audioSourcePuerta", &PZ_Palanca::audioSourcePuerta)
      .Field("_activado", &PZ_Palanca::_activado)
      .Field("_preparado", &PZ_Palanca::_preparado)
      .Field("observacion", &PZ_Palanca::observacion)
      .Operation("ReproducirSonido", &PZ_Palanca::ReproducirSonido);
}
VG_REGISTER_COMPONENT(PZ_Palanca);

void PZ_Palanca::Interaccionar(Acciones accion, bool seSolto) {
  // A tap is a press and a release: only the press works, so one tap fits the battery and the
  // next pulls the lever.
  if (accion != Acciones::Recoger || seSolto) return;
  IT_Cartera* c = pz::Cartera();
  Sonidos* s = Sonidos::sonidos.Get();
  if (!_preparado) {
    if (auto* b = c ? c->Obtener_ElementoEnCartera<PZ_Bateria>() : nullptr) {
      b->Suprimir();
      if (engine::GameObject* m = bateria.Get()) m->SetActive(true);
      if (s) pz::Sonar(s->colocarObjeto, transform().position(), 0.3f);
      _preparado = true;
    } else {
      pz::Observar(observacion);
    }
    // The press that fits the battery ends here, so pulling the lever takes another one.
    return;
  }
  if (_activado) return;
  _activado = true;
  if (engine::GameObject* brazo = animator.Get()) {
    const engine::Vec3 e = brazo->transform().localEulerAngles();
    // Mirrors the arm's pitch: an arm resting at 40 degrees ends at -40. Running this twice would
    // bring it back, which _activado prevents.
    brazo->transform().SetLocalRotation(engine::math::FromEulerDegrees({-e.x, e.y, e.z}));
  }
  if (IT_Puerta* p = puerta.Get()) p->Abrir_PuertaConCerrojo();
  // The string is the name Reflect registers for the operation, so the two must change together.
  Invoke("ReproducirSonido", 1.75f);
  if (s) pz::Sonar(s->bajar_palanca, transform().position(), 0.2f);
  engine::Log::Info(gameObject()->Path() + ": pulled");
}

void PZ_Palanca::ReproducirSonido() {
  if (engine::AudioSource* a = audioSourcePuerta.Get()) a->Play();
}
