// Timed sequences: waits on the game clock, stopping, and owners that go away.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Runs timed sequences on a component and reads their progress from the lines they write to its
// log. A sequence runs up to its first wait as soon as it is started, and frames stepped by hand
// then carry it on, so a test can count frames and know which line is due. Handles tell whether a
// sequence is still running after it ends, is stopped, fails or loses its object. Fixture supplies
// a fresh engine, scene and component for each run.
class Stepper : public Component {
  VG_COMPONENT(Stepper, Component)
 public:
  static void Reflect(TypeBuilder<Stepper>&) {}
  std::vector<std::string> log;

  Sequence Steps() {
    log.push_back("begin");
    co_await WaitSeconds(0.5f);
    log.push_back("after-wait");
    co_await NextFrame();
    log.push_back("next-frame");
    // Steps stays suspended until Inner has finished, so "end" can only follow "inner-done".
    co_await Inner();
    log.push_back("end");
  }
  Sequence Inner() {
    log.push_back("inner");
    co_await WaitSeconds(0.1f);
    log.push_back("inner-done");
  }
  bool open = false;
  Sequence UntilOpen() {
    co_await WaitUntil([this] { return open; });
    log.push_back("opened");
  }
  // With atOnce the exception comes before any wait, during the start itself; otherwise it comes
  // one frame later, when the engine resumes the sequence. The two ways take different paths back
  // to the caller.
  Sequence Failing(bool atOnce) {
    log.push_back("failing");
    if (!atOnce) co_await NextFrame();
    throw std::runtime_error("broken hinge");
  }
  Sequence CallsFailing(bool atOnce) {
    co_await Failing(atOnce);
    // Must never be logged: a failure in the awaited sequence ends this one too.
    log.push_back("after-failure");
    co_await NextFrame();
    log.push_back("later");
  }
  Sequence Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
};
VG_REGISTER_COMPONENT(Stepper);

struct Fixture {
  Engine engine;
  Stepper* s;
  // The scene has to exist before the object is created in it.
  Fixture() {
    engine.scenes().CreateEmptyScene("S");
    s = GameObject::Create("X")->AddComponent<Stepper>();
  }
};

}  // namespace

TEST(Sequence, RunsStepsOnTheGameClockAndNestedSequences) {
  Fixture f;
  SequenceHandle h = f.s->StartSequence(f.s->Steps());
  EXPECT_EQ(f.s->log, std::vector<std::string>{"begin"});  // runs to its first wait at once
  EXPECT_TRUE(h.Running());
  f.engine.StepFrames(20, 0.02f);  // 0.4 s
  EXPECT_EQ(f.s->log.size(), 1u);
  f.engine.StepFrames(5, 0.02f);  // 0.5 s
  EXPECT_EQ(f.s->log.back(), "after-wait");
  // One frame logs "next-frame" and goes straight into Inner up to its wait, so the last line is
  // already "inner".
  f.engine.Step(0.02f);
  EXPECT_EQ(f.s->log.back(), "inner");
  // Six frames are 0.12 s, enough for Inner's 0.1 s wait, and Steps then runs on to its end.
  f.engine.StepFrames(6, 0.02f);
  EXPECT_EQ(f.s->log, (std::vector<std::string>{"begin", "after-wait", "next-frame", "inner", "inner-done", "end"}));
  EXPECT_FALSE(h.Running());
}

TEST(Sequence, TimeScaleSlowsWaits) {
  Fixture f;
  Time::SetTimeScale(0.5f);
  f.s->StartSequence(f.s->Steps());
  f.engine.StepFrames(30, 0.02f);  // 0.6 s real, 0.3 s of game time
  EXPECT_EQ(f.s->log.size(), 1u);
  // Fifty frames in all are 1 s real and 0.5 s of game time, just enough for the first wait.
  f.engine.StepFrames(20, 0.02f);
  EXPECT_EQ(f.s->log.back(), "after-wait");
  // The scale is set through a static call and not on this engine, so it is put back for whatever
  // runs next.
  Time::SetTimeScale(1.0f);
}

TEST(Sequence, StoppedSequenceNeverRunsAgain) {
  Fixture f;
  SequenceHandle h = f.s->StartSequence(f.s->Forever());
  f.engine.StepFrames(3);
  size_t ticks = f.s->log.size();
  h.Stop();
  EXPECT_FALSE(h.Running());
  f.engine.StepFrames(5);
  EXPECT_EQ(f.s->log.size(), ticks);
}

TEST(Sequence, WaitUntilResumesWhenTheConditionHolds) {
  Fixture f;
  f.s->StartSequence(f.s->UntilOpen());
  f.engine.StepFrames(3);
  EXPECT_TRUE(f.s->log.empty());
  f.s->open = true;
  f.engine.Step(0.016f);
  EXPECT_EQ(f.s->log, std::vector<std::string>{"opened"});
}

TEST(Sequence, DeactivatingOrDestroyingTheObjectStopsItsSequences) {
  for (bool destroy : {false, true}) {
    Fixture f;
    SequenceHandle h = f.s->StartSequence(f.s->Steps());
    f.engine.StepFrames(5);
    if (destroy) GameObject::Destroy(f.s->gameObject());
    else f.s->gameObject()->SetActive(false);
    // Checked before another frame runs: the sequence stops at once, even though the destruction
    // itself waits for the end of a frame.
    EXPECT_FALSE(h.Running()) << (destroy ? "destroy" : "deactivate");
    f.engine.StepFrames(60);
    // Only the deactivated object may still be read; after a destroy, the component pointer in the
    // fixture is no longer valid.
    if (!destroy) {
      EXPECT_EQ(f.s->log, std::vector<std::string>{"begin"});
      // Showing the object again does not bring the old sequence back.
      f.s->gameObject()->SetActive(true);
      f.engine.StepFrames(60);
      EXPECT_EQ(f.s->log, std::vector<std::string>{"begin"});
    }
  }
}

TEST(Sequence, CannotStartOnAnInactiveObject) {
  Fixture f;
  f.s->gameObject()->SetActive(false);
  SequenceHandle h = f.s->StartSequence(f.s->Forever());
  EXPECT_FALSE(h.Running());
  // Forever logs "tick" before its first wait, so an empty log shows that not even the first step
  // ran.
  EXPECT_TRUE(f.s->log.empty());
}

TEST(Sequence, AFailedNestedSequenceStopsTheWholeSequence) {
  for (bool atOnce : {true, false}) {
    Fixture f;
    test::LogCapture log;
    auto& errors = log.errors;
    SequenceHandle h = f.s->StartSequence(f.s->CallsFailing(atOnce));
    f.engine.StepFrames(3);
    // Ends the capture before the checks; the collected errors stay readable through the
    // reference.
    log.Stop();
    // The steps after the failed one never run.
    EXPECT_EQ(f.s->log, std::vector<std::string>{"failing"}) << "atOnce " << atOnce;
    EXPECT_FALSE(h.Running());
    // One failure gives one log entry, not one for each level of nesting.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken hinge"), std::string::npos);
  }
}
