/*
 * Plays menu sounds through two sources. The named clips all pass through ReproducirSonido, which
 * picks the source, loads the clip and starts it.
 */
#include "game/presentation/SD_SonidosMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void SD_SonidosMenu::Reflect(engine::TypeBuilder<SD_SonidosMenu>& t) {
  t.Field("fuente1", &SD_SonidosMenu::fuente1)
      .Field("fuente2", &SD_SonidosMenu::fuente2)
      .Field("seleccionar_1", &SD_SonidosMenu::seleccionar_1)
      .Field("seleccionar_2", &SD_SonidosMenu::seleccionar_2)
      .Field("whoosh", &SD_SonidosMenu::whoosh)
      .Operation("ReproducirSonido", &SD_SonidosMenu::ReproducirSonido)
      .Operation("ReproducirSeleccionar_1", &SD_SonidosMenu::ReproducirSeleccionar_1)
      .Operation("ReproducirSeleccionar_2", &SD_SonidosMenu::ReproducirSeleccionar_2)
      .Operation("ReproducirWhoosh", &SD_SonidosMenu::ReproducirWhoosh);
}
VG_REGISTER_COMPONENT(SD_SonidosMenu);

void SD_SonidosMenu::Awake() { sonidosMenu = this; }

void SD_SonidosMenu::ReproducirSonido(engine::AudioClipPtr audioClip, float volumen) {
  engine::AudioSource* primera = fuente1.Get();
  // The second source is taken without asking whether it is busy: of three long clips started in a
  // row, the third replaces the second while the first plays on.
  engine::AudioSource* fuente = primera && primera->isPlaying() ? fuente2.Get() : primera;
  if (!fuente) {
    // Names the source that was needed, so a missing `fuente2` is reported only once `fuente1` is
    // busy.
    engine::Log::Error("SD_SonidosMenu on '" + gameObject()->Path() + "': field '" +
                       (primera ? "fuente2" : "fuente1") + "' is not set");
    return;
  }
  fuente->clip = std::move(audioClip);
  fuente->volume = volumen;
  fuente->Play();
}
