/*
 * Makes a camera's picture stutter by alternating between frozen and normal settings. OnEnable
 * saves the camera's settings and starts the endless Congelar loop, and Restaurar puts them back
 * after each freeze or when the component is switched off. `_congelado` tells whether the saved
 * settings still have to be returned.
 */
#include "game/interaction/DR_CongelarFotograma.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void DR_CongelarFotograma::Reflect(engine::TypeBuilder<DR_CongelarFotograma>& t) {
  t.Field("camara", &DR_CongelarFotograma::camara)
      .Field("efecto", &DR_CongelarFotograma::efecto)
      .Field("tiempoMaximoVariacion", &DR_CongelarFotograma::tiempoMaximoVariacion)
      .Field("clearFlags", &DR_CongelarFotograma::clearFlags)
      .Field("cullingMask", &DR_CongelarFotograma::cullingMask)
      .Field("_congelado", &DR_CongelarFotograma::_congelado);
}
VG_REGISTER_COMPONENT(DR_CongelarFotograma);

void DR_CongelarFotograma::Awake() {
  if (!camara.Get()) camara = GetComponent<engine::Camera>();
  if (!efecto.Get()) efecto = GetComponent<engine::PictureEffect>();
}

void DR_CongelarFotograma::OnEnable() {
  engine::Camera* c = camara.Get();
  if (!c) return;
  // Saved before the loop starts, as its first step overwrites both on the camera.
  clearFlags = c->clearFlags;
  cullingMask = c->cullingMask;
  // An earlier loop is stopped first, so two never freeze and restore the same camera in turn.
  StopSequence(congelarFotograma);
  congelarFotograma = StartSequence(Congelar());
}

void DR_CongelarFotograma::OnDisable() {
  // Switched off mid-freeze, the camera gets its own settings back, or the next time it is on
  // they would be saved frozen and the picture would never run again.
  if (_congelado) Restaurar();
}

void DR_CongelarFotograma::Restaurar() {
  if (engine::Camera* c = camara.Get()) {
    c->clearFlags = clearFlags;
    c->cullingMask = cullingMask;
  }
  _congelado = false;
}

engine::Sequence DR_CongelarFotograma::Congelar() {
  for (;;) {
    if (engine::Camera* c = camara.Get()) {
      c->clearFlags = engine::CameraClear::Nothing;
      c->cullingMask = 0;
      _congelado = true;
    }
    // At 0.35 s the freeze lasts a random 0 to 0.35 s, while the normal picture that follows
    // always lasts 0.35 s.
    co_await engine::WaitSeconds(engine::Random::Range(0.0f, tiempoMaximoVariacion));
    Restaurar();
    co_await engine::WaitSeconds(tiempoMaximoVariacion);
  }
}
