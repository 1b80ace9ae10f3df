/*
 * Crossfades two panels with one coroutine that serves both directions. Opening and closing first
 * stop either fade, then switch which panel takes touches, then start a fade towards the new
 * opacities. Touches therefore change over at once, while the picture follows.
 */
#include "game/menu/UI_Boton_Empezar.h"

#include <algorithm>

#include "game/menu/UI_Menu_Paneles.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Empezar::Reflect(engine::TypeBuilder<UI_Boton_Empezar>& t) {
  t.Field("canvasGroupInicio", &UI_Boton_Empezar::canvasGroupInicio)
      .Field("canvasGroupEmpezar", &UI_Boton_Empezar::canvasGroupEmpezar)
      .Field("flechaVolver", &UI_Boton_Empezar::flechaVolver)
      .Operation("AbrirPanelEmpezar", &UI_Boton_Empezar::AbrirPanelEmpezar)
      .Operation("CerrarPanelEmpezar", &UI_Boton_Empezar::CerrarPanelEmpezar)
      .Operation("FlechaCerrar", &UI_Boton_Empezar::FlechaCerrar);
}
VG_REGISTER_COMPONENT(UI_Boton_Empezar);

void UI_Boton_Empezar::Detener() {
  // Both are stopped whichever way the panel is going, because two fades would write opposite
  // values to the same groups.
  StopSequence(abrir_Panel_Empezar);
  StopSequence(cerrar_Panel_Empezar);
}

void UI_Boton_Empezar::AbrirPanelEmpezar(bool conFlechaVolver) {
  if (engine::GameObject* flecha = flechaVolver.Get()) flecha->SetActive(conFlechaVolver);
  UI_Menu_Paneles::Abriendo(Id(), [this] { CerrarPanelEmpezar(); });
  abierto_ = true;
  Detener();
  if (engine::CanvasGroup* g = canvasGroupInicio.Get()) g->blocksRaycasts = false;
  if (engine::CanvasGroup* g = canvasGroupEmpezar.Get()) g->blocksRaycasts = true;
  // The fade gets the address of its own handle so that it can clear it on finishing.
  abrir_Panel_Empezar = StartSequence(Fundido(0, 1, segundosAbrir, &abrir_Panel_Empezar));
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->whoosh, 0.5f);
}

void UI_Boton_Empezar::CerrarPanelEmpezar() {
  UI_Menu_Paneles::Cerrado(Id());
  abierto_ = false;
  Detener();
  if (engine::CanvasGroup* g = canvasGroupInicio.Get()) g->blocksRaycasts = true;
  if (engine::CanvasGroup* g = canvasGroupEmpezar.Get()) g->blocksRaycasts = false;
  cerrar_Panel_Empezar = StartSequence(Fundido(1, 0, segundosCerrar, &cerrar_Panel_Empezar));
}

engine::Sequence UI_Boton_Empezar::Fundido(float inicioDestino, float empezarDestino, float segundos,
                                           engine::SequenceHandle* propio) {
  engine::CanvasGroup* inicio = canvasGroupInicio.Get();
  engine::CanvasGroup* empezar = canvasGroupEmpezar.Get();
  // Starting from the current opacity avoids a jump when a fade is turned round. Opened from 1 and
  // 0 and closed after 0.4 of its 0.8 seconds, both panels stand at 0.5, and the closing fade
  // takes its full 0.5 seconds from there.
  const float inicioDesde = inicio ? inicio->alpha : 0.0f;
  const float empezarDesde = empezar ? empezar->alpha : 0.0f;
  for (float t = 0;;) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    // The groups are fetched again on each pass, since either may have gone during the wait for
    // the next frame.
    if (engine::CanvasGroup* g = canvasGroupInicio.Get()) g->alpha = inicioDesde + (inicioDestino - inicioDesde) * k;
    if (engine::CanvasGroup* g = canvasGroupEmpezar.Get()) g->alpha = empezarDesde + (empezarDestino - empezarDesde) * k;
    if (t >= 1) break;
    t += engine::Time::deltaTime() / segundos;
    co_await engine::NextFrame();
  }
  *propio = {};
}
