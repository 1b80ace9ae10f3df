/*
 * Runs one opacity easing at a time as a sequence that advances once per frame until it is close
 * to its target or the image is gone.
 */
#include "game/presentation/UI_Animaciones.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Animaciones::Reflect(engine::TypeBuilder<UI_Animaciones>& t) { t.Field("escenaJuego", &UI_Animaciones::escenaJuego); }
VG_REGISTER_COMPONENT(UI_Animaciones);

void UI_Animaciones::Efecto_Alfa_Interpolacion(engine::Ref<engine::UiImage> imagen, float transparencia, float velocidad) {
  // Stopped even when the new image is empty, so two loops cannot pull an opacity to different
  // values.
  StopSequence(alfaInterpolacion);
  if (!imagen) return;
  alfaInterpolacion = StartSequence(Interpolar(imagen, transparencia, velocidad));
}

engine::Sequence UI_Animaciones::Interpolar(engine::Ref<engine::UiImage> imagen, float transparencia, float velocidad) {
  constexpr float tolerancia = 0.05f;
  for (;;) {
    engine::UiImage* img = imagen.Get();
    if (!img) co_return;
    const float alfa = img->color.a;
    // The negated test also ends the loop when the difference is NaN.
    if (!(std::fabs(alfa - transparencia) > tolerancia)) {
      img->color.a = transparencia;
      co_return;
    }
    // With `velocidad` 5 and 0.02 s frames k is 0.1, so an opacity going from 1 to 0 passes 0.9,
    // then 0.81. The clamp keeps a long frame from overshooting.
    const float k = std::clamp(velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
    img->color.a = engine::math::Lerp(alfa, transparencia, k);
    co_await engine::NextFrame();
  }
}
