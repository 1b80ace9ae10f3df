// One component's exception is logged with its object's path and hook, and the others go on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistration.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Breaks one call-back at a time and checks that the engine logs the exception and keeps running
// the rest. Faulty throws from the hook whose name equals its text field, which the scene text
// fills in, while Recorders on the same object and on a neighbour count the calls that still
// arrive. Load, frames and destruction together pass through all eight hooks. A second test does
// the same for an exception thrown inside a sequence.
class Faulty : public Component {
  VG_COMPONENT(Faulty, Component)
 public:
  static void Reflect(TypeBuilder<Faulty>& t) { t.Field("hook", &Faulty::hook); }
  std::string hook;
  void Throw(const char* name) {
    if (hook == name) throw std::runtime_error(std::string("broke in ") + name);
  }
  void Awake() override { Throw("Awake"); }
  void OnEnable() override { Throw("OnEnable"); }
  void Start() override { Throw("Start"); }
  void FixedUpdate() override { Throw("FixedUpdate"); }
  void Update() override { Throw("Update"); }
  void LateUpdate() override { Throw("LateUpdate"); }
  void OnDisable() override { Throw("OnDisable"); }
  void OnDestroy() override { Throw("OnDestroy"); }
  Sequence Steps() {
    co_await NextFrame();
    throw std::runtime_error("broke in a step");
  }
};
VG_REGISTER_COMPONENT(Faulty);

}  // namespace

TEST(HookGuard, AnEscapedExceptionIsLoggedAndTheOtherComponentsGoOn) {
  for (const char* hook : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
    // Declared outside the engine's scope, so the capture is in place before the engine is built
    // and outlasts its shutdown.
    test::LogCapture log;
    {
      Engine engine;
      // The hook name is spliced into the text, since Awake and OnEnable run during the load and a
      // value set afterwards would come too late. The Recorder "same" stands after Faulty in the
      // component list, so it is the next to be served after the throw.
      ASSERT_TRUE(engine.scenes().LoadSceneFromJson("G", std::string(R"({"objects": [{"name": "Casa", "children": [
        {"name": "Rota", "components": [{"type": "Faulty", "hook": ")") + hook + R"("}, {"type": "Recorder", "label": "same"}]}]},
        {"name": "Sana", "components": [{"type": "Recorder", "label": "other"}]}]})"));
      test::Calls().clear();
      // A frame of 1/50 s is one physics step, so FixedUpdate is reached too.
      engine.StepFrames(3, 1.0f / 50.0f);
      GameObject::Destroy(GameObject::Find("Casa/Rota"));
      engine.Step(1.0f / 50.0f);
      EXPECT_TRUE(log.HasError("Faulty on 'Casa/Rota' threw from ", hook, ": broke in ", hook)) << hook;
      // The component after the faulty one on the same object, and the other object, ran their frames.
      auto count = [](const std::string& call) { return std::count(test::Calls().begin(), test::Calls().end(), call); };
      EXPECT_EQ(count("same:Update"), 4) << hook;  // the destruction comes at the end of the fourth frame
      EXPECT_EQ(count("other:Update"), 4) << hook;
      // OnDestroy must still reach the neighbour component, and only once, when Faulty threw on
      // the way out.
      EXPECT_EQ(count("same:OnDestroy"), 1) << hook;
    }
  }
}

TEST(HookGuard, AFailedSequenceStepNamesItsComponent) {
  test::LogCapture log;
  Engine engine;
  // No hook is given, so the field stays empty, matches no name and none of the call-backs throw.
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("G", R"({"objects": [{"name": "Rota", "components": [{"type": "Faulty"}]}]})"));
  auto* f = GameObject::Find("Rota")->GetComponent<Faulty>();
  // The sequence runs to its NextFrame wait here; the throw comes later, when a frame resumes it,
  // outside any call-back of the component.
  f->StartSequence(f->Steps());
  engine.StepFrames(2, 1.0f / 60.0f);
  EXPECT_TRUE(log.HasError("Faulty on 'Rota' threw from a sequence step: broke in a step"));
  // The failed sequence is dropped from the engine's list and not resumed again.
  EXPECT_EQ(engine.sequences().Count(), 0u);
}
