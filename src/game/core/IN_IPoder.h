// What carries out a power won from the chest: the player and the doll each start theirs once
// when the game scene starts.
#pragma once

#include <cstdint>

class IN_IPoder {
 public:
  virtual ~IN_IPoder() = default;
  /// Runs the effect of power `poder` (an achievement index); other values do nothing.
  virtual void Activar_Poder(int32_t poder) = 0;
};
