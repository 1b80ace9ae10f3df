/*
 * Fades the `tienda` panel in over the menu, lowers or restores the ambience volume, and stops the
 * menu camera from drawing once the panel is fully opaque. Opening takes several frames, but
 * closing undoes everything at once. The flag _activada is set from the start of the fade, so a
 * second opening is ignored even while the panel is still appearing.
 */
#include "game/menu/UI_Boton_Tienda.h"

#include <algorithm>

#include "game/menu/UI_Menu_Paneles.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Tienda::Reflect(engine::TypeBuilder<UI_Boton_Tienda>& t) {
  t.Field("tienda", &UI_Boton_Tienda::tienda)
      .Field("camaraDesactivar", &UI_Boton_Tienda::camaraDesactivar)
      .Field("audioMixerGroup", &UI_Boton_Tienda::audioMixerGroup)
      .Field("_activada", &UI_Boton_Tienda::_activada)
      .Operation("AbrirTienda", &UI_Boton_Tienda::AbrirTienda)
      .Operation("CerrarTienda", &UI_Boton_Tienda::CerrarTienda);
}
VG_REGISTER_COMPONENT(UI_Boton_Tienda);

namespace {
void VolumenAmbiente(engine::AudioMixerGroup* grupo, float db) {
  // A group that is set decides the mixer; the search by parameter name is used only without one.
  engine::AudioMixer* mixer = grupo ? grupo->audioMixer() : engine::AudioMixer::FindByParameter("MenuAmbiente_Volumen");
  if (mixer) mixer->SetFloat("MenuAmbiente_Volumen", db);
}
}  // namespace

void UI_Boton_Tienda::Start() {
  // The panel waits hidden and lets fingers through to the menu.
  if (engine::CanvasGroup* g = tienda.Get(); g && !_activada) {
    g->alpha = 0;
    g->blocksRaycasts = false;
  }
}

void UI_Boton_Tienda::AbrirTienda() {
  if (_activada) return;
  UI_Menu_Paneles::Abriendo(Id(), [this] { CerrarTienda(); });
  _activada = true;
  VolumenAmbiente(audioMixerGroup, volumenAbierta);
  aparecer_ = StartSequence(Aparecer());
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->whoosh, 0.5f);
}

engine::Sequence UI_Boton_Tienda::Aparecer() {
  for (float t = 0;;) {
    if (engine::CanvasGroup* g = tienda.Get()) g->alpha = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1) break;
    t += engine::Time::deltaTime() / segundosAbrir;
    co_await engine::NextFrame();
  }
  // An empty mask makes the camera draw nothing. It waits for the end of the fade because the menu
  // still shows through until then.
  if (engine::Camera* c = camaraDesactivar.Get()) c->cullingMask = 0;
  // Until this point the panel lets touches through.
  if (engine::CanvasGroup* g = tienda.Get()) g->blocksRaycasts = true;
  aparecer_ = {};
}

void UI_Boton_Tienda::CerrarTienda() {
  UI_Menu_Paneles::Cerrado(Id());
  // Stopped before hiding, or the fade would raise alpha again and later blank the camera.
  StopSequence(aparecer_);
  if (engine::CanvasGroup* g = tienda.Get()) {
    g->alpha = 0;
    g->blocksRaycasts = false;
  }
  _activada = false;
  // The mask is a set of layer bits, and 1 is bit 0 alone: after closing, the camera draws just
  // layer 0, whatever its mask was before opening.
  if (engine::Camera* c = camaraDesactivar.Get()) c->cullingMask = 1;
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_2, 0.6f);
  VolumenAmbiente(audioMixerGroup, volumenCerrada);
}
