// The monkey: random play that reaches the widgets on screen, repeats with its seed and stops
// at the first error line.
#include <gtest/gtest.h>

#include "platform/app/Monkey.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiModule.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

/// A small button in a corner, far from most random taps.
class Botoncito : public Component {
  VG_COMPONENT(Botoncito, Component)
 public:
  static void Reflect(TypeBuilder<Botoncito>&) {}
  // Counts presses that reached this widget through the interface, which the test compares with
  // what the monkey says it did.
  int downs = 0;
  void OnPointerDown(const PointerEvent&) override { ++downs; }
};
VG_REGISTER_COMPONENT(Botoncito);

/// Logs an error line at its frame.
class Averia : public Component {
  VG_COMPONENT(Averia, Component)
 public:
  static void Reflect(TypeBuilder<Averia>&) {}
  int frame = 0, at = 30;
  // The counter goes on past at, so the error is logged on one frame only.
  void Update() override {
    if (++frame == at) Log::Error("Averia: a fault on frame " + std::to_string(frame));
  }
};
VG_REGISTER_COMPONENT(Averia);

// A scene with a single widget to hit. The engine is the first member, so it exists before the
// constructor body fills the scene, and button points into that scene: it is valid only while the
// Room lives.
struct Room {
  Engine engine;
  Botoncito* button = nullptr;
  Room() {
    engine.scenes().CreateEmptyScene("Sala");
    // Screen and reference resolution are equal, so the canvas has no scaling to apply to the
    // button's figures.
    engine.GetModule<UiModule>().SetScreenSize({1280, 720});
    auto* canvas = GameObject::Create("Interfaz");
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    canvas->AddComponent<RectTransform>();
    auto* go = GameObject::Create("Boton");
    go->transform().SetParent(&canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors and pivot share one corner, so the button covers 10 to 50 on both axes from that
    // corner of the canvas.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {40, 40};
    rt->SetAnchoredPosition({10, 10});
    go->AddComponent<UiImage>();
    button = go->AddComponent<Botoncito>();
  }
  // Runs the monkey to its end. Its two calls must enclose the engine's step, one pair to a frame,
  // and the step is fixed so that a run does not depend on the speed of the machine.
  Monkey::Figures Play(Monkey& monkey) {
    while (!monkey.Done()) {
      monkey.BeforeFrame();
      engine.Step(1.0f / Monkey::kFramesPerSecond);
      monkey.AfterFrame();
    }
    return monkey.figures();
  }
};

}  // namespace

TEST(Monkey, PlaysItsTimeTapsTheWidgetsItFindsAndRepeatsWithItsSeed) {
  auto play = [](uint64_t seed) {
    // Seeded before the room and the monkey are built, so that whatever either draws comes from
    // the same sequence in both runs.
    Random::Seed(seed);
    Room room;
    Monkey monkey(room.engine, 20, "Sala");
    Monkey::Figures f = room.Play(monkey);
    EXPECT_GT(room.button->downs, 0);
    // The presses are copied out here because the room, and the button with it, is gone when the
    // lambda returns.
    return std::make_pair(f, room.button->downs);
  };
  auto [first, downs] = play(11);
  EXPECT_EQ(first.frames, 20 * Monkey::kFramesPerSecond);
  EXPECT_TRUE(first.faults.empty());
  EXPECT_EQ(first.scenesVisited, std::vector<std::string>{"Sala"});
  // Twenty seconds give every kind of input.
  for (long n : {first.taps, first.buttonTaps, first.drags, first.stickPushes, first.lookDrags, first.keys})
    EXPECT_GT(n, 0);
  // A press on the button has to come from a pointer, so keys are left out of the bound.
  EXPECT_LE(downs, first.taps + first.drags + first.stickPushes + first.lookDrags);

  // The second run has a new engine and scene; only the seed is shared with the first.
  auto [again, downsAgain] = play(11);
  EXPECT_EQ(again.taps, first.taps);
  EXPECT_EQ(again.keys, first.keys);
  EXPECT_EQ(again.drags, first.drags);
  EXPECT_EQ(downsAgain, downs);
}

TEST(Monkey, StopsAtTheFirstErrorLine) {
  test::LogCapture log;
  Random::Seed(3);
  Room room;
  GameObject::Create("Averiado")->AddComponent<Averia>();
  Monkey monkey(room.engine, 60, "Sala");
  Monkey::Figures f = room.Play(monkey);
  // The monkey was given 60 s, but the loop ended on the frame of the fault: 30 frames, the
  // default of at in Averia.
  ASSERT_EQ(f.faults.size(), 1u);
  EXPECT_EQ(f.faults[0], "Averia: a fault on frame 30");
  EXPECT_EQ(f.frames, 30);
  EXPECT_NE(monkey.Summary().find("1 fault"), std::string::npos);
}
