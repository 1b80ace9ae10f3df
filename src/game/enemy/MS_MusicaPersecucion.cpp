/*
 * Plays the chase track through one audio source and copies `volumen` onto it every frame. Whoever
 * fades the music writes `volumen`, not the source. CambiarDeAudio reads the source's volume to
 * tell whether the last chase is still heard.
 */
#include "game/enemy/MS_MusicaPersecucion.h"

#include "platform/core/TypeRegistration.h"

void MS_MusicaPersecucion::Reflect(engine::TypeBuilder<MS_MusicaPersecucion>& t) {
  t.Field("audioSource", &MS_MusicaPersecucion::audioSource)
      .Field("versiones", &MS_MusicaPersecucion::versiones)
      .Field("_version", &MS_MusicaPersecucion::_version)
      .Field("volumen", &MS_MusicaPersecucion::volumen)
      .Operation("Reproducir", &MS_MusicaPersecucion::Reproducir)
      .Operation("Detener", &MS_MusicaPersecucion::Detener)
      .Operation("CambiarDeAudio", &MS_MusicaPersecucion::CambiarDeAudio);
}
VG_REGISTER_COMPONENT(MS_MusicaPersecucion);

void MS_MusicaPersecucion::Reproducir() {
  if (engine::AudioSource* a = audioSource.Get()) a->Play();
}

void MS_MusicaPersecucion::Detener() {
  if (engine::AudioSource* a = audioSource.Get()) a->Stop();
}

void MS_MusicaPersecucion::CambiarDeAudio() {
  engine::AudioSource* a = audioSource.Get();
  if (!a || versiones.empty()) return;
  // A chase that starts while the last one is still heard keeps its version.
  if (a->volume > 0.1f) return;
  // Three versions go 0, 1, 2, then 0 again; as `_version` starts at 0, the first change plays
  // entry 1 when there are several. A single version stays at 0.
  _version = _version + 1 >= static_cast<int32_t>(versiones.size()) ? 0 : _version + 1;
  a->clip = versiones[static_cast<size_t>(_version)];
  a->Stop();
  a->Play();
}

void MS_MusicaPersecucion::Update() {
  if (engine::AudioSource* a = audioSource.Get()) a->volume = volumen;
}
