// The noisy toy of the upper floor: a player walking past sets it off about one time in two; it
// jerks and the doll hears it where the player was 0.75 s later. At Facil it never works.
#include <gtest/gtest.h>

#include <string>

#include "DollHouse.h"
#include "game/enemy/MC_Muneco.h"
#include "platform/core/Time.h"
#include "support/RunUntil.h"

namespace {

class NoisyToy : public DollHouse {
 protected:
  void Start(D d) {
    Load(d);
    toy_ = engine::GameObject::Find("Enemigo/MuñecoRuidoso");
    ASSERT_NE(toy_, nullptr);
    ASSERT_NE(toy_->GetComponent<MC_Muñeco>(), nullptr);
    Run(3.0f);
  }
  /// The player walks into the toy's volume and out again; true when the toy jerked.
  bool PassBy() {
    const engine::Vec3 t = toy_->transform().position();
    Line("teleport " + std::to_string(t.x + 4) + " " + std::to_string(t.y) + " " + std::to_string(t.z));
    Line("frames 3");
    Line("teleport " + std::to_string(t.x + 0.3f) + " " + std::to_string(t.y) + " " + std::to_string(t.z + 0.3f));
    Line("frames 3");
    return toy_->GetComponent<engine::Animator>()->currentState() != "Reposo";
  }
  engine::GameObject* toy_ = nullptr;
};

TEST_F(NoisyToy, WalkingPastItCallsTheDollThreeQuartersOfASecondLaterAboutOneTimeInTwo) {
  Start(D::Normal);
  int jerks = 0, passes = 0;
  bool timed = false;
  for (; passes < 30; ++passes) {
    if (!PassBy()) continue;
    ++jerks;
    if (timed) {
      Run(0.8f);
      continue;
    }
    // The first jerk: the doll has not heard it yet, and does within the next half second.
    EXPECT_NE(doll_->estadoActual, Estados::Persecucion);
    Run(0.6f);
    EXPECT_NE(doll_->estadoActual, Estados::Persecucion);
    ASSERT_TRUE(test::RunUntil(engine(), 0.3f, [&] { return doll_->estadoActual == Estados::Persecucion; }));
    timed = true;
  }
  EXPECT_TRUE(timed);
  EXPECT_GE(jerks, 8);
  EXPECT_LE(jerks, 22);
}

TEST_F(NoisyToy, NeverWorksAtFacil) {
  Start(D::Facil);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(PassBy());
  Run(1.0f);
  EXPECT_NE(doll_->estadoActual, Estados::Persecucion);
}

}  // namespace
