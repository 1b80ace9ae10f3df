// The game scene with its doll, loaded headless at a chosen difficulty, with a script runner for
// the player's commands.
#pragma once

#include <cstdint>

#include "support/GameHouse.h"

class DollHouse : public test::GameHouse {
 protected:
  using Estados = EN_Enemigo::Estados;

  DollHouse() : GameHouse("vigilia-doll") {}

  /// A fresh engine with the game scene at `d`; the player hidden unless `visible`.
  void Load(D d, bool visible = false, uint64_t seed = 11) {
    LoadHouse(seed, d);
    if (HasFatalFailure()) return;
    if (!visible) doll_->jugador->Escondido = true;
  }
  engine::Vec3 DollAt() const { return doll_->transform().position(); }
};
