/*
 * Runs a looping sequence of four stages, each starting one clip when the animator reaches a given
 * state and the player is quiet. Start finds both components and checks the clips before launching
 * Bucle; Bucle tests the current stage, and Reproducir plays its clip and advances it. The
 * sequence ends once the player or the animator is gone.
 */
#include "game/presentation/SonidosPorAnimacion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void SonidosPorAnimacion::Reflect(engine::TypeBuilder<SonidosPorAnimacion>& t) {
  t.Field("sounds", &SonidosPorAnimacion::sounds)
      .Field("_audioSource", &SonidosPorAnimacion::_audioSource)
      .Field("iterations", &SonidosPorAnimacion::iterations);
}
VG_REGISTER_COMPONENT(SonidosPorAnimacion);

void SonidosPorAnimacion::Start() {
  _audioSource = GetComponent<engine::AudioSource>();
  animator_ = GetComponent<engine::Animator>();
  // Names the first thing missing. Asking for four clips here keeps sounds[0] to sounds[3] valid
  // in Reproducir, which doesn't check.
  const char* falta = !_audioSource ? "an AudioSource" : !animator_ ? "an Animator" : sounds.size() < 4 ? "four clips in 'sounds'" : nullptr;
  if (falta) {
    engine::Log::Error(std::string("SonidosPorAnimacion on '") + gameObject()->Path() + "' needs " + falta +
                       "; the doll stays silent");
    return;
  }
  StartSequence(Bucle());
}

bool SonidosPorAnimacion::Silencioso() const {
  engine::AudioSource* s = _audioSource.Get();
  return s && !s->isPlaying();
}

engine::Sequence SonidosPorAnimacion::Reproducir(size_t indice) {
  if (engine::AudioSource* s = _audioSource.Get()) {
    s->clip = sounds[indice];
    s->Play();
  }
  co_await engine::NextFrame();
  // Stages run 0, 1, 2, 3 and back to 0.
  iterations = iterations + 1 >= 4 ? 0 : iterations + 1;
}

engine::Sequence SonidosPorAnimacion::Bucle() {
  for (;;) {
    engine::Animator* a = animator_.Get();
    if (!a || !_audioSource) co_return;
    switch (iterations) {
      case 0:
        if (Silencioso() && a->currentState() == "Creepiness#1 PART 1") {
          co_await engine::WaitSeconds(0.4f);
          co_await Reproducir(0);
          continue;
        }
        break;
      case 1:
        co_await engine::WaitSeconds(3.6f);
        // The animator may have gone during the wait, so the reference is tested again instead of
        // relying on `a`.
        if (!animator_) co_return;
        if (Silencioso() && animator_->currentState() == "Creepiness2") {
          co_await Reproducir(1);
          continue;
        }
        // A miss needs no frame wait: the next round starts with another 3.6 seconds.
        continue;
      case 2:
        if (Silencioso() && a->nextState() == "STAND UP") {
          co_await Reproducir(2);
          continue;
        }
        break;
      case 3:
        if (Silencioso() && a->nextState() == "Creepiness#3") {
          co_await engine::WaitSeconds(0.5f);
          co_await Reproducir(3);
          continue;
        }
        break;
      default:
        iterations = 0;  // a stage set out of range by a scene starts over
        continue;
    }
    // Reached when stage 0, 2 or 3 isn't due yet; without this wait the loop would spin forever
    // within one frame.
    co_await engine::NextFrame();
  }
}
