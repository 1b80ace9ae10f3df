/*
 * Opens a viewer at once but fades its panel in over several frames, and closes it without a fade.
 * The flag visualizando_ covers only the fade, while abierto_ lasts until Cerrar, so Escape also
 * works halfway through.
 */
#include "game/menu/UI_AparicionVisor.h"

#include <algorithm>

#include "game/presentation/SD_SonidosMenu.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void UI_AparicionVisor::Abrir() {
  visualizando_ = true;
  abierto_ = true;
  if (engine::GameObject* c = camara_.Get()) c->SetActive(true);
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) {
    s->ReproducirSonido(s->whoosh, 0.8f);
    s->ReproducirSonido(s->seleccionar_1, 0.8f);
  }
  if (engine::CanvasGroup* g = grupo_.Get()) g->blocksRaycasts = true;
  // Ends a fade still running, so that two never write the same alpha.
  visor_.StopSequence(mostrar_);
  mostrar_ = visor_.StartSequence(Aparecer());
}

engine::Sequence UI_AparicionVisor::Aparecer() {
  // Here t is the fraction done: alpha is 0 before the first wait and exactly 1 before the loop
  // ends.
  for (float t = 0;;) {
    if (engine::CanvasGroup* g = grupo_.Get()) g->alpha = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1) break;
    t += engine::Time::deltaTime() / segundos_;
    co_await engine::NextFrame();
  }
  visualizando_ = false;
  mostrar_ = {};
}

void UI_AparicionVisor::Cerrar(bool reproducirSonidoCerrar) {
  visor_.StopSequence(mostrar_);
  // A stopped fade never reaches its own reset, and PuedeAbrir would stay false.
  visualizando_ = false;
  abierto_ = false;
  if (engine::GameObject* c = camara_.Get()) c->SetActive(false);
  if (engine::CanvasGroup* g = grupo_.Get()) {
    g->alpha = 0;
    g->blocksRaycasts = false;
  }
  if (reproducirSonidoCerrar)
    if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_2, 0.6f);
}

void UI_AparicionVisor::Update() {
  if (abierto_ && engine::Input::GetKeyDown("escape")) Cerrar(true);
}
