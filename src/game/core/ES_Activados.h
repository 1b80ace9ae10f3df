// The reward effects active in the current run: a power and a golden egg from the chest's
// achievements. Lives in memory only; a new run starts with none.
#pragma once

#include <cstdint>

class ES_Activados {
 public:
  /// Achievement index of the power granted for this play-through; 0 for none.
  int32_t poder_Activado = 0;
  /// Achievement index of the golden egg granted for this play-through; 0 for none.
  int32_t huevoDeOro_Activado = 0;

  bool operator==(const ES_Activados&) const = default;
};
