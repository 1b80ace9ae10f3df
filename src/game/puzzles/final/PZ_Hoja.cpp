/*
 * Turns a leaf by an angle relative to where it stands, one step per frame, as a sequence the
 * caller has to start.
 */
#include "game/puzzles/final/PZ_Hoja.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

engine::Sequence PZ_Hoja::Girar(engine::Ref<engine::GameObject> hoja, float grados, float segundos) {
  if (!hoja.Get()) co_return;
  const engine::Vec3 inicio = hoja->transform().localEulerAngles();
  for (float t = 0; t < segundos;) {
    t += engine::Time::deltaTime();
    const float u = std::clamp(t / segundos, 0.0f, 1.0f);
    // Ease-out: at half the time (u = 0.5) the leaf has already covered 1 - 0.25 = 0.75 of the
    // angle.
    const float suave = 1 - (1 - u) * (1 - u);
    if (!hoja.Get()) co_return;
    hoja->transform().SetLocalRotation(engine::math::FromEulerDegrees({inicio.x, inicio.y + grados * suave, inicio.z}));
    co_await engine::NextFrame();
  }
}
