/*
 * Shows an image and starts one of two sequences that hide it again after a wait. Aparecer checks
 * the wait and the image, enables it and keeps the handle of the sequence chosen; the fading one
 * drives the colour frame by frame, the other only switches the image off. Both look the image up
 * again after every pause, because it may be gone by then.
 */
#include "game/presentation/UI_Canvas_Dinamico.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Canvas_Dinamico::Reflect(engine::TypeBuilder<UI_Canvas_Dinamico>& t) {
  t.Field("fondoNegro", &UI_Canvas_Dinamico::fondoNegro)
      .Field("horaActual", &UI_Canvas_Dinamico::horaActual)
      .Operation("AparecerFondoNegro", &UI_Canvas_Dinamico::AparecerFondoNegro);
}
VG_REGISTER_COMPONENT(UI_Canvas_Dinamico);

void UI_Canvas_Dinamico::Awake() { canvas_dinamico = this; }

void UI_Canvas_Dinamico::AparecerFondoNegro(float segundosParaDesaparecer, bool desaparecerSuavemente,
                                            float segundosSuavidad) {
  Aparecer(fondoNegro, segundosParaDesaparecer, desaparecerSuavemente, segundosSuavidad);
}

void UI_Canvas_Dinamico::Aparecer(engine::Ref<engine::UiImage> ui, float segundosParaDesaparecer,
                                  bool desaparecerSuavemente, float segundosSuavidad) {
  // The negated comparison refuses a NaN wait as well as a negative one; zero is accepted.
  if (!(segundosParaDesaparecer >= 0)) return;
  engine::UiImage* imagen = ui.Get();
  if (!imagen) {
    engine::Log::Error("UI_Canvas_Dinamico on '" + gameObject()->Path() + "': no image to show");
    return;
  }
  imagen->SetEnabled(true);
  desaparecer = StartSequence(desaparecerSuavemente ? DesaparecerSuavemente(ui, segundosParaDesaparecer, segundosSuavidad)
                                                    : DesaparecerDeGolpe(ui, segundosParaDesaparecer));
}

engine::Sequence UI_Canvas_Dinamico::DesaparecerSuavemente(engine::Ref<engine::UiImage> ui, float segundos,
                                                           float segundosSuavidad) {
  const engine::Color opaco(0, 0, 0, 1);
  // Opacity is put back to full before the wait, since an earlier fade leaves the image
  // transparent.
  if (engine::UiImage* imagen = ui.Get()) imagen->color = opaco;
  co_await engine::WaitSeconds(segundos);
  float t = 0;
  for (;;) {
    engine::UiImage* imagen = ui.Get();
    // Leaves by break, not co_return, so that the handle is still cleared below.
    if (!imagen) break;
    // With a 2 s fade and 0.1 s frames t grows by 0.05 a frame; at t = 0.25 the opacity is 0.75.
    // The last step may carry t past 1, and the clamp then holds the opacity at 0.
    const float k = std::clamp(t, 0.0f, 1.0f);
    imagen->color = engine::Color(0, 0, 0, engine::math::Lerp(opaco.a, 0.0f, k));
    if (t >= 1) {
      imagen->SetEnabled(false);
      break;
    }
    // A fade of no length (or a bad one) ends on the next frame rather than never.
    t = segundosSuavidad > 0 ? t + engine::Time::deltaTime() / segundosSuavidad : 1.0f;
    co_await engine::NextFrame();
  }
  desaparecer = {};
}

// Changes only the enabled flag; the colour and opacity stay as the image has them.
engine::Sequence UI_Canvas_Dinamico::DesaparecerDeGolpe(engine::Ref<engine::UiImage> ui, float segundos) {
  co_await engine::WaitSeconds(segundos);
  if (engine::UiImage* imagen = ui.Get()) imagen->SetEnabled(false);
  desaparecer = {};
}
