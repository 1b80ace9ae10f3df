// The weighted draw of the chest: an index chosen with a chance proportional to its weight.
#pragma once

#include <cstdint>
#include <vector>

class SC_SistemaSeleccion {
 public:
  /// r uniform in [0, sum]; the first index whose running sum reaches r. -1 for no weights.
  static int32_t GenerarIndex(const std::vector<float>& probabilidades);
};
