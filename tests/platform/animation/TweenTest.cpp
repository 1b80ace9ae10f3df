// The tween service and its easing curves.
#include <gtest/gtest.h>

#include "platform/animation/AnimationModule.h"
#include "platform/animation/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

TEST(Easing, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1.0f, 1e-5f);
    // Out of range progress is clamped.
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 2), 1.0f, 1e-5f);
  }
  struct Case { Ease ease; float t, expected; };
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                 Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.5f, 0.5f}, Case{Ease::InCubic, 0.5f, 0.125f},
                 Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::OutBounce, 1 / 2.75f, 1.0f}}) {
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Back curves overshoot; the plain ones never leave 0..1.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tween, MovesLocalXWithItsEaseAndEndsExactly) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Tween");
  GameObject* knob = GameObject::Create("Interruptor");
  knob->transform().SetLocalPosition({40, 5, 0});
  int done = 0;
  Tween::MoveLocalX(knob, -40, 0.2f, Ease::OutQuad).OnComplete([&] { ++done; });
  EXPECT_TRUE(Tween::IsTweening(knob));
  engine.StepFrames(6, 1.0f / 60);  // 0.1 s: half the time, three quarters of the way
  EXPECT_NEAR(knob->transform().localPosition().x, 40 - 80 * 0.75f, 0.5f);
  EXPECT_EQ(knob->transform().localPosition().y, 5.0f);  // only x moves
  engine.StepFrames(7, 1.0f / 60);
  EXPECT_EQ(knob->transform().localPosition().x, -40.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tween::IsTweening(knob));
  engine.StepFrames(5, 1.0f / 60);
  EXPECT_EQ(done, 1);
}

TEST(Tween, ANewMoveReplacesTheOldAndDelaysWait) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Tween");
  GameObject* knob = GameObject::Create("Interruptor");
  knob->transform().SetLocalPosition({-40, 0, 0});
  bool firstDone = false;
  Tween::MoveLocalX(knob, 40, 0.2f).OnComplete([&] { firstDone = true; });
  engine.StepFrames(3, 1.0f / 60);
  // Tapped again half-way: the knob heads back from where it is.
  const float here = knob->transform().localPosition().x;
  Tween::MoveLocalX(knob, -40, 0.2f, Ease::Linear).SetDelay(0.1f);
  EXPECT_EQ(Tween::Count(), 1);
  engine.StepFrames(3, 1.0f / 60);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, here);  // still waiting
  engine.StepSeconds(0.3f);
  EXPECT_EQ(knob->transform().localPosition().x, -40.0f);
  EXPECT_FALSE(firstDone);
  // A destroyed target ends its tween quietly.
  Tween::MoveLocalX(knob, 10, 1.0f);
  GameObject::Destroy(knob);
  engine.StepSeconds(0.1f);
  EXPECT_EQ(Tween::Count(), 0);
}

// A move started when another ends (the next leg of a chain) is seen, replaced and cancelled at
// once, though the service is still stepping.
TEST(Tween, AMoveStartedWhenAnotherEndsIsSeenAndCancelledAtOnce) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Tween");
  GameObject* knob = GameObject::Create("Interruptor");
  bool seen = false;
  int counted = 0;
  Tween::MoveLocalX(knob, 10, 0.1f).OnComplete([&] {
    Tween::MoveLocalX(knob, 20, 0.1f);
    Tween::MoveLocalX(knob, 30, 0.1f);  // replaces the leg just started
    seen = Tween::IsTweening(knob);
    counted = Tween::Count();
    Tween::Cancel(knob);  // and the player changed their mind
  });
  engine.StepSeconds(0.4f);
  EXPECT_TRUE(seen);
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(knob->transform().localPosition().x, 10.0f);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST(Tween, ValueTweensAndRealTime) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Tween");
  float v = -1;
  Tween::Value(0, 10, 1.0f, [&](float x) { v = x; }, Ease::Linear).SetUnscaledTime();
  Time::SetTimeScale(0);  // a paused game still runs its real-time tweens
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(v, 5.0f, 0.2f);
  Time::SetTimeScale(1);
  engine.StepSeconds(0.6f);
  EXPECT_EQ(v, 10.0f);
}

namespace {
// A service that starts a tween from its own hook, as a tap routed by the interface does.
struct TapService : EngineModule {
  GameObject* knob = nullptr;
  bool started = false;
  void OnFrameBegin(float) override {
    if (knob && !started) {
      started = true;
      // Enough other services come into being here to move the engine's list about.
      Tween::MoveLocalX(knob, 5, 0.1f, Ease::Linear);
    }
  }
};
}  // namespace

TEST(Tween, StartedFromAServiceHookBeforeAnyAnimationExists) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Tween");
  GameObject* knob = GameObject::Create("Interruptor");
  auto& tap = engine.GetModule<TapService>();
  tap.knob = knob;
  EXPECT_EQ(engine.FindModule<AnimationModule>(), nullptr);
  engine.StepSeconds(0.3f);
  EXPECT_EQ(knob->transform().localPosition().x, 5.0f);
}
