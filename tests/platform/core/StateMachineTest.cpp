// States with enter and update steps, changes with their causes, and the debug log of changes.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/StateMachine.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
enum class Mode { Idle, Chase, Stunned };
}  // namespace

TEST(StateMachine, EntersUpdatesAndLogsEveryChangeWithItsCause) {
  Log::SetMinimumLevel(LogLevel::Debug);
  test::LogCapture log;
  std::vector<std::string> steps;
  StateMachine m("Casa/Gato");
  // The first state added is the one the machine starts in. The steps capture m by reference
  // because they change its state from inside.
  m.AddState(Mode::Idle, "Idle", [&] { steps.push_back("enter Idle"); }, [&](float) { steps.push_back("idle"); })
      .AddState(Mode::Chase, "Chase", [&] { steps.push_back("enter Chase"); },
                [&](float) {
                  steps.push_back("chase");
                  // Time counts before the update step runs: ticks of 0.1 give 0.1, 0.2 and 0.3,
                  // so the third chase step is the first past 0.25 and leads back to Idle.
                  if (m.timeInState() > 0.25f) m.ChangeTo(Mode::Idle, "lost sight");
                })
      // Stunned passes straight on from its enter step: the change waits for the step to end.
      .AddState(Mode::Stunned, "Stunned", [&] {
        steps.push_back("enter Stunned");
        m.ChangeTo(Mode::Chase, "woke up");
        steps.push_back("still in Stunned's enter");
      });
  // The first tick both enters Idle, with the cause "start", and updates it.
  m.Tick(0.1f);
  // ChangeTo acts at once outside a step, so both changes are over when it returns and the machine
  // is already in Chase.
  m.ChangeTo(Mode::Stunned, "hit");
  EXPECT_TRUE(m.IsIn(Mode::Chase));
  EXPECT_EQ(m.lastCause(), "woke up");
  for (int i = 0; i < 3; ++i) m.Tick(0.1f);
  EXPECT_EQ(m.current<Mode>(), Mode::Idle);
  EXPECT_EQ(m.currentName(), "Idle");
  // The level is shared by the whole program, and the next test relies on Info.
  Log::SetMinimumLevel(LogLevel::Info);
  EXPECT_EQ(steps, (std::vector<std::string>{"enter Idle", "idle", "enter Stunned", "still in Stunned's enter",
                                             "enter Chase", "chase", "chase", "chase", "enter Idle"}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "Casa/Gato: (none) -> Idle (start)", "Casa/Gato: Idle -> Stunned (hit)",
                           "Casa/Gato: Stunned -> Chase (woke up)", "Casa/Gato: Chase -> Idle (lost sight)"}));
}

TEST(StateMachine, ChangesAreSilentAtTheDefaultLevel) {
  test::LogCapture log;
  StateMachine m("Murcielago");
  // Enter and update steps are optional.
  m.AddState(Mode::Idle, "Idle").AddState(Mode::Chase, "Chase");
  m.Tick(0.1f);
  m.ChangeTo(Mode::Chase, "noise");
  EXPECT_TRUE(m.IsIn(Mode::Chase));
  EXPECT_TRUE(log.lines.empty());
}
