// The game scene with its cats, bats and doll, loaded headless at a chosen difficulty; a test may
// change the scene before it starts, and has the script runner for the player's commands.
#pragma once

#include <functional>
#include <string>

#include "game/creatures/GT_Gato.h"
#include "game/menu/ES_Logros_Activador.h"
#include "support/GameHouse.h"

class CreaturesHouse : public test::GameHouse {
 protected:
  using Estados = EN_Enemigo::Estados;

  CreaturesHouse() : GameHouse("vigilia-creatures") {}

  /// A fresh engine with the game scene at `d`; `before` runs on the loaded scene before its
  /// first frame. The player is in plain view unless `hidden`.
  void Load(D d, std::function<void()> before = {}, bool hidden = false, uint64_t seed = 5) {
    LoadHouse(seed, d, [&] {
      // The achievements' activator comes from the menu in a real night.
      if (!ES_Logros_Activador::logrosActivador.Get())
        engine::GameObject::Create("Logros")->AddComponent<ES_Logros_Activador>();
      if (before) before();
    });
    if (HasFatalFailure()) return;
    jugador_ = doll_->jugador.Get();
    ASSERT_NE(jugador_, nullptr);
    jugador_->Escondido = hidden;
  }
  static std::string At(const engine::Vec3& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
  }
  /// The cat of that name, active or not.
  GT_Gato* GatoLlamado(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find("Criaturas/Gatos/" + name);
    return o ? o->GetComponent<GT_Gato>() : nullptr;
  }

  JG_Jugador* jugador_ = nullptr;
};
