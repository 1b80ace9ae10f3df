/*
 * Builds a fixed set of positional players in Awake, then serves each request by scanning them in
 * order for an idle one. Nothing hands a player back: being silent is the only mark of being free,
 * so it can be taken again as soon as its clip ends.
 */
#include "game/presentation/ST_Audio.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void ST_Audio::Reflect(engine::TypeBuilder<ST_Audio>& t) {
  t.Field("audioSources", &ST_Audio::audioSources)
      .Field("contenedor", &ST_Audio::contenedor)
      .Operation("ReproducirAudioEnPosicion", &ST_Audio::ReproducirAudioEnPosicion);
}
VG_REGISTER_COMPONENT(ST_Audio);

void ST_Audio::Awake() {
  audio = this;
  // The holder sits at the root of the pool's own scene, so the players never move with
  // whatever object carries the pool.
  engine::GameObject* holder = engine::GameObject::Create("Contenedor", gameObject()->scene());
  contenedor = holder;
  for (int i = 0; i < cantidadAudios; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Audio_" + std::to_string(i), gameObject()->scene());
    o->transform().SetParent(&holder->transform(), false);
    auto* s = o->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    Configurar(*s);
    audioSources[static_cast<size_t>(i)] = s;
  }
}

void ST_Audio::OnDestroy() {
  // The holder is a root object, not a child of the pool, so it has to be destroyed explicitly;
  // the players hang from it.
  if (engine::GameObject* holder = contenedor.Get()) engine::GameObject::Destroy(holder);
}

void ST_Audio::Configurar(engine::AudioSource& audioSource) {
  audioSource.spatialBlend = 1.0f;
  audioSource.minDistance = 0.0f;
  audioSource.maxDistance = distanciaMaxima;
}

void ST_Audio::ReproducirAudioEnPosicion(engine::AudioClipPtr audioClip, engine::Vec3 posicion, float volumen,
                                         engine::AudioMixerGroup* audioMixerGroup) {
  if (!audioClip) {
    engine::Log::Error("ST_Audio on '" + gameObject()->Path() + "': asked to play no clip");
    return;
  }
  for (const engine::Ref<engine::AudioSource>& ref : audioSources) {
    engine::AudioSource* s = ref.Get();
    // Skips players that were destroyed as well as busy ones.
    if (!s || s->isPlaying()) continue;
    s->clip = std::move(audioClip);
    s->transform().SetPosition(posicion);
    s->volume = volumen;
    // Players are reused, so these settings are written anew for each sound. One left looping
    // would never come free.
    s->loop = false;
    s->outputAudioMixerGroup = audioMixerGroup;
    s->Play();
    return;
  }
  // Every player is busy: the sound is simply not heard.
}
