/*
 * Picks a screech in two draws, first a group and then a clip in it, and plays it on the bat's own
 * source.
 */
#include "game/creatures/Mu_Chillidos.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void Mu_Chillidos::Reflect(engine::TypeBuilder<Mu_Chillidos>& t) {
  t.Field("audioMurcielago_source", &Mu_Chillidos::audioMurcielago_source)
      .Field("chillidos", &Mu_Chillidos::chillidos)
      .Field("_reproducidos", &Mu_Chillidos::_reproducidos)
      .Operation("ReproducirVoz", &Mu_Chillidos::ReproducirVoz);
}
VG_REGISTER_COMPONENT(Mu_Chillidos);

// With groups of one and four clips, the lone clip comes up half the time and each other one time
// in eight.
void Mu_Chillidos::ReproducirVoz() {
  ++_reproducidos;
  if (chillidos.chillar.empty()) return;
  const auto& grupo = chillidos.chillar[engine::Random::Range(0, static_cast<int>(chillidos.chillar.size()))];
  if (grupo.audios.empty()) return;
  const engine::AudioClipPtr& clip = grupo.audios[engine::Random::Range(0, static_cast<int>(grupo.audios.size()))];
  engine::AudioSource* s = audioMurcielago_source.Get();
  if (!s || !clip) return;
  s->clip = clip;
  s->Play();
}
