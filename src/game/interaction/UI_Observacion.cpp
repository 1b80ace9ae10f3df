/*
 * Shows one timed message at a time on a panel with a text label. Each request starts a sequence
 * that waits briefly, switches both on, waits for the display time and clears them. A new request
 * stops the sequence before it, so an old message's timer cannot clear a newer text.
 */
#include "game/interaction/UI_Observacion.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Observacion::Reflect(engine::TypeBuilder<UI_Observacion>& t) {
  t.Field("imagen", &UI_Observacion::imagen)
      .Field("texto", &UI_Observacion::texto)
      .Operation("Observar", &UI_Observacion::Observar)
      .Operation("DetenerObservacion", &UI_Observacion::DetenerObservacion)
      .Operation("RestaurarTexto", &UI_Observacion::RestaurarTexto);
}
VG_REGISTER_COMPONENT(UI_Observacion);

void UI_Observacion::Awake() {
  imagen = GetComponent<engine::UiImage>();
  // The search can also return a label on this object itself, which the loop passes over.
  for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true))
    if (label->gameObject() != gameObject()) {
      texto = label;
      break;
    }
}

void UI_Observacion::Observar(std::string t) { Iniciar(std::move(t), 3.5f); }

void UI_Observacion::Iniciar(std::string t, float tiempo) {
  // The old message stays on screen until the new one takes its place.
  iniciarObservacion.Stop();
  iniciarObservacion = StartSequence(Mostrar(std::move(t), tiempo));
}

engine::Sequence UI_Observacion::Mostrar(std::string t, float tiempo) {
  // A message stopped during this wait never appears.
  co_await engine::WaitSeconds(0.25f);
  if (engine::UiImage* panel = imagen.Get()) panel->SetEnabled(true);
  if (engine::Text* label = texto.Get()) {
    label->SetEnabled(true);
    label->SetText(t);
  }
  co_await engine::WaitSeconds(tiempo);
  RestaurarTexto();
}

void UI_Observacion::DetenerObservacion() {
  if (iniciarObservacion.Id() == 0) return;
  // Stopped before clearing, or a sequence still in its first wait would bring the box back.
  iniciarObservacion.Stop();
  RestaurarTexto();
}

void UI_Observacion::RestaurarTexto() {
  if (engine::UiImage* panel = imagen.Get()) panel->SetEnabled(false);
  if (engine::Text* label = texto.Get()) {
    label->SetEnabled(false);
    label->SetText("");
  }
}
