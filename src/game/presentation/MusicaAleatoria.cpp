/*
 * Picks one clip from `canciones` at scene start and plays it on `audioSource`; if either is
 * missing it logs which and plays nothing.
 */
#include "game/presentation/MusicaAleatoria.h"

#include "game/core/ST_Utilidades.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void MusicaAleatoria::Reflect(engine::TypeBuilder<MusicaAleatoria>& t) {
  t.Field("audioSource", &MusicaAleatoria::audioSource).Field("canciones", &MusicaAleatoria::canciones);
}
VG_REGISTER_COMPONENT(MusicaAleatoria);

void MusicaAleatoria::Start() {
  engine::AudioSource* fuente = audioSource.Get();
  // With both missing only 'audioSource' is named, so the empty list shows up once the source is
  // set.
  if (!fuente || canciones.empty()) {
    engine::Log::Error("MusicaAleatoria on '" + gameObject()->Path() + "': " +
                       (fuente ? "field 'canciones' is empty" : "field 'audioSource' is not set") +
                       "; the scene stays without music");
    return;
  }
  fuente->clip = ST_Utilidades::Random(canciones).value_or(nullptr);
  fuente->Play();
}
