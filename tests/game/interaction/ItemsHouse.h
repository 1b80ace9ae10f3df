// The game scene loaded headless with a chosen seed, difficulty and language, a script runner
// for the player's commands, and the few looks at items, doors and the sound pool the tests share.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/presentation/ST_Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "support/GameHouse.h"

class ItemsHouse : public test::GameHouse {
 protected:
  ItemsHouse() : GameHouse("vigilia-items") {}

  /// A fresh engine with the game scene; the doll never sees the player, and the player's opening
  /// is over when this returns.
  /// `antes` runs once the scene's objects exist, before any of them has started.
  void Load(uint64_t seed = 5, D d = D::Normal, const std::string& idioma = "es",
            const std::function<void()>& antes = {}) {
    engine::Settings::SetString("prefsLanguage", idioma);
    LoadHouse(seed, d, antes);
    if (HasFatalFailure()) return;
    doll_->jugador->Escondido = true;
    Run(3.5f);
  }
  /// Walks up to the item (unless `acercarse` is false), looks at it and takes it with the hand
  /// button.
  void Take(const std::string& path, bool acercarse = true) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr);
    if (acercarse) {
      Line("teleport " + path);
      // Standing on an item lying in the open, the player steps back from it to look at it.
      const engine::Vec3 p = o->transform().position(), j = doll_->jugador->transform().position();
      if (std::hypot(p.x - j.x, p.z - j.z) < 0.5f)
        Line("teleport " + std::to_string(p.x + 1.0f) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
    Line("look-at " + path);
    Line("frames 2");
    Line("action Recoger");
    Line("frames 2");
    ASSERT_NE(Held(), nullptr) << "nothing taken at " << path;
    ASSERT_EQ(Held()->gameObject(), o) << "the hand holds " << Held()->gameObject()->Path();
  }
  IT_Interactivo* Held() const {
    IT_Cartera* c = IT_Cartera::cartera.Get();
    return c ? c->ElementoEnCartera.Get() : nullptr;
  }
  /// How many players of the positional pool were given a clip of `lista` (a player keeps its
  /// last clip after it ends).
  static int PlayedFrom(const std::vector<engine::AudioClipPtr>& lista, engine::Vec3* donde = nullptr) {
    int n = 0;
    for (auto& ref : ST_Audio::audio->audioSources)
      if (engine::AudioSource* s = ref.Get(); s && s->clip)
        for (auto& c : lista)
          if (c == s->clip) {
            ++n;
            if (donde) *donde = s->transform().position();
          }
    return n;
  }
};
