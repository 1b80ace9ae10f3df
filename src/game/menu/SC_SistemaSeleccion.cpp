#include "game/menu/SC_SistemaSeleccion.h"

#include "platform/core/Random.h"

int32_t SC_SistemaSeleccion::GenerarIndex(const std::vector<float>& probabilidades) {
  if (probabilidades.empty()) return -1;
  float suma = 0;
  for (float p : probabilidades) suma += p;
  const float r = engine::Random::Range(0.0f, suma);
  float acumulado = 0;
  for (size_t i = 0; i < probabilidades.size(); ++i) {
    acumulado += probabilidades[i];
    if (r <= acumulado) return static_cast<int32_t>(i);
  }
  // Rounding can leave r a hair above the last running sum.
  return static_cast<int32_t>(probabilidades.size() - 1);
}
