// The doll of the menu: at its desk it types, and now and then turns round, murmurs and goes back
// to typing, alternating its two movements.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/enemy/EN_Menu.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

namespace {

struct Momento {
  float segundo;
  std::string que;
};

}  // namespace

TEST(MenuDoll, AlternatesItsTwoMovesWithAMurmurAndTypesInBetween) {
  const auto dir = test::UniqueTestPath("vigilia-menu-doll");
  std::filesystem::remove_all(dir);
  engine::DataDirectory::SetPath(dir);
  engine::Settings::Reload();
  engine::Log::SetEcho(false);
  engine::Random::Seed(3);
  {
    engine::Engine engine;
    ASSERT_TRUE(engine.scenes().LoadScene("EscenaMenu"));
    engine.StepFrames(1);
    EN_Menu* muneco = engine.scenes().FindObjectOfType<EN_Menu>();
    ASSERT_NE(muneco, nullptr);
    engine::Animator* a = muneco->animator.Get();
    engine::AudioSource* tecleando = muneco->tecleando.Get();
    engine::AudioSource* murmullo = muneco->murmullo.Get();
    ASSERT_TRUE(a && tecleando && murmullo);
    EXPECT_EQ(muneco->_trigger, 1);
    EXPECT_TRUE(tecleando->isPlaying());

    // What happens, and when, over a minute of the menu.
    std::vector<Momento> visto;
    std::string estado = a->currentState();
    bool teclea = true, murmura = false;
    for (int f = 1; f <= 60 * 60; ++f) {
      engine.StepFrames(1);
      const float s = f / 60.0f;
      const std::string hacia = a->nextState().empty() ? a->currentState() : a->nextState();
      if (hacia != estado && hacia != "Teclear") visto.push_back({s, hacia});
      estado = hacia;
      if (tecleando->isPlaying() != teclea) visto.push_back({s, (teclea = !teclea) ? "teclea" : "calla"});
      if (murmullo->isPlaying() != murmura) {
        murmura = !murmura;
        if (murmura) visto.push_back({s, "murmura"});
      }
    }
    // Each move: into its state, typing stopped by 0.4 s in and a murmur then, typing again at
    // 4.7 s (the second move stops the typing at once).
    std::vector<Momento> movimientos;
    auto despues = [&](const char* que, float desde, float hasta) {
      for (const Momento& m : visto)
        if (m.que == que && m.segundo >= desde - 0.02f && m.segundo <= hasta + 0.02f) return true;
      return false;
    };
    for (const Momento& m : visto)
      if (m.que.starts_with("Otro")) movimientos.push_back(m);
    for (size_t i = 0; i < movimientos.size(); ++i) {
      const float t = movimientos[i].segundo;
      SCOPED_TRACE(t);
      EXPECT_EQ(movimientos[i].que, i % 2 == 0 ? "Otro_1" : "Otro_2");
      EXPECT_TRUE(despues("calla", i % 2 == 0 ? t + 0.4f : t, i % 2 == 0 ? t + 0.4f : t));
      EXPECT_TRUE(despues("murmura", t + 0.4f, t + 0.4f));
      if (t + 4.7f < 60) {
        EXPECT_TRUE(despues("teclea", t + 4.7f, t + 4.7f));
      }
    }
    ASSERT_GE(movimientos.size(), 3u);
    EXPECT_GE(movimientos[0].segundo, 5.0f);
    EXPECT_LE(movimientos[0].segundo, 8.05f);
    for (size_t i = 1; i < movimientos.size(); ++i) {
      EXPECT_GE(movimientos[i].segundo - movimientos[i - 1].segundo, 15.0f);
      EXPECT_LE(movimientos[i].segundo - movimientos[i - 1].segundo, 20.05f);
    }
  }
  engine::Log::SetEcho(true);
  std::filesystem::remove_all(dir);
}
