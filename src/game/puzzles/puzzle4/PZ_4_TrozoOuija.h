// A loose piece of the spirit board, carried to the board and laid in its place.
#pragma once

#include <cstdint>

#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_Recuperable.h"

class PZ_4_TrozoOuija : public IT_Recogible {
  VG_COMPONENT(PZ_4_TrozoOuija, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_4_TrozoOuija>& t);
  /// Its index among the board's pieces, given by the board when the scene starts.
  int32_t numeroTrozo = 0;

  void Update() override;

 protected:
  void Inicializar_Start() override;

 private:
  PZ_Recuperable recuperable_;
};
