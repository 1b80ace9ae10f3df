/*
 * Switches between menu and comic by swapping their canvases, the comic's music and the ambience
 * level. Activar_Comic and Desactivar_Comic mirror each other, and _comicActivado tells which side
 * is showing. The comic's closing event, the escape key and the callback given to UI_Menu_Paneles
 * all lead to Desactivar_Comic.
 */
#include "game/menu/UI_Ver_Comic.h"

#include "game/menu/UI_Menu_Paneles.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"

void UI_Ver_Comic::Reflect(engine::TypeBuilder<UI_Ver_Comic>& t) {
  t.Field("canvasComic", &UI_Ver_Comic::canvasComic)
      .Field("canvasMenu", &UI_Ver_Comic::canvasMenu)
      .Field("diapositivas", &UI_Ver_Comic::diapositivas)
      .Field("_comicActivado", &UI_Ver_Comic::_comicActivado)
      .Field("musicaComic", &UI_Ver_Comic::musicaComic)
      .Field("audioMixerGroup", &UI_Ver_Comic::audioMixerGroup)
      .Operation("Activar_Comic", &UI_Ver_Comic::Activar_Comic)
      .Operation("Desactivar_Comic", &UI_Ver_Comic::Desactivar_Comic);
}
VG_REGISTER_COMPONENT(UI_Ver_Comic);

// With no group set, the mixer is looked up by its parameter's name; if none is found the level
// stays as it is.
void UI_Ver_Comic::VolumenAmbiente(float db) {
  engine::AudioMixer* mixer =
      audioMixerGroup ? audioMixerGroup->audioMixer() : engine::AudioMixer::FindByParameter("MenuAmbiente_Volumen");
  if (mixer) mixer->SetFloat("MenuAmbiente_Volumen", db);
}

void UI_Ver_Comic::Start() {
  if (UI_Diapositivas* d = diapositivas.Get()) {
    d->comic_Cerro.Add([this] { Desactivar_Comic(); }, Id());
    d->detectarToques = false;
  }
}

void UI_Ver_Comic::Update() {
  if (_comicActivado && engine::Input::GetKeyDown("escape")) Desactivar_Comic();
}

void UI_Ver_Comic::Activar_Comic() {
  // Desactivar_Comic signs off with the same id that is registered here.
  UI_Menu_Paneles::Abriendo(Id(), [this] { Desactivar_Comic(); });
  if (engine::Canvas* c = canvasComic.Get()) c->SetEnabled(true);
  if (engine::Canvas* c = canvasMenu.Get()) c->SetEnabled(false);
  if (engine::AudioSource* m = musicaComic.Get()) m->Play();
  // At -80 dB the amplitude is 10^(-80/20) = 0.0001, practically silence; closing sets -10 dB,
  // about 0.32.
  VolumenAmbiente(-80);
  if (UI_Diapositivas* d = diapositivas.Get()) {
    d->Reiniciar();
    d->detectarToques = true;
  }
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_2, 0.8f);
  // Until this is set, Update ignores escape and Desactivar_Comic returns at its guard.
  _comicActivado = true;
}

void UI_Ver_Comic::Desactivar_Comic() {
  // The hidden comic keeps running through its slides while the menu is shown; its end then
  // must not reset the ambience a panel has lowered.
  if (!_comicActivado) return;
  UI_Menu_Paneles::Cerrado(Id());
  if (engine::Canvas* c = canvasMenu.Get()) c->SetEnabled(true);
  if (engine::Canvas* c = canvasComic.Get()) c->SetEnabled(false);
  if (engine::AudioSource* m = musicaComic.Get()) m->Stop();
  VolumenAmbiente(-10);
  if (UI_Diapositivas* d = diapositivas.Get()) d->detectarToques = false;
  _comicActivado = false;
}
