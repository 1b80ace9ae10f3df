// Animation controllers: parameters and triggers driving transitions, blends, events, speed,
// playing at once, rebinding, and clips that move children and component fields.
#include <gtest/gtest.h>

#include "AnimTestComponents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;
using test::ReceptorDeEventos;

namespace {

// The doll's body: walk (Estado 0), look around (1), attack (2), each from any state.
const char* kEnemigo = R"({
  "parameters": [{"name": "Estado", "type": "int", "default": 0}, {"name": "Golpear", "type": "trigger"}],
  "defaultState": "Caminar",
  "clips": {
    "caminar": {"length": 1, "loop": true,
      "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}],
      "events": [{"time": 0.5, "function": "Golpe", "arguments": [7]}]},
    "atacar": {"length": 0.5, "loop": false,
      "tracks": [{"path": "Brazo", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [90, 0, 0]]]},
                 {"property": "LenteDePrueba.fieldOfView", "keys": [[0, 60], [0.5, 30]]},
                 {"path": "Brazo", "property": "PintadoDePrueba.material.color", "keys": [[0, [1, 1, 1, 1]], [0.5, [1, 0, 0, 1]]]}]},
    "observar": {"length": 2, "loop": true, "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [2, [2, 2, 2]]]},
                                                     {"property": "position", "keys": [[0, [0, 0, 2]]]}]}
  },
  "states": [{"name": "Caminar", "clip": "caminar"}, {"name": "Observar", "clip": "observar"},
             {"name": "Atacar", "clip": "atacar"}],
  "transitions": [
    {"from": "Any", "to": "Caminar", "duration": 0.1, "conditions": [{"parameter": "Estado", "mode": "equals", "value": 0}]},
    {"from": "Any", "to": "Observar", "duration": 0.1, "conditions": [{"parameter": "Estado", "mode": "equals", "value": 1}]},
    {"from": "Any", "to": "Atacar", "duration": 0.1, "conditions": [{"parameter": "Estado", "mode": "equals", "value": 2}]}
  ]
})";

// A door: a trigger opens it once; the opening plays out and returns to closed.
const char* kPuerta = R"({
  "parameters": [{"name": "Abrir", "type": "trigger"}],
  "states": [
    {"name": "Cerrada", "clip": {"length": 1, "loop": true, "tracks": []}},
    {"name": "Abriendo", "clip": {"length": 0.5, "loop": false,
      "tracks": [{"property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 90, 0]]]}],
      "events": [{"time": 0, "function": "Contar"}]}}
  ],
  "transitions": [
    {"from": "Cerrada", "to": "Abriendo", "conditions": [{"parameter": "Abrir"}]},
    {"from": "Abriendo", "to": "Cerrada", "exitTime": 1}
  ]
})";

// Parses controller text under a fixed name. The last argument is the place that fault messages
// quote, which the tests of faulty controllers set to a file path instead.
AnimatorControllerPtr Controller(const char* text) {
  return AnimatorController::FromJson("prueba", Json::parse(text), "test");
}

// Gives each test its own engine with an empty scene and builds in it the small figure that both
// controllers animate. Tests advance time by hand through engine_, so the poses and event counts
// they expect follow from the seconds stepped.
class AnimatorFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine_.scenes().CreateEmptyScene("Anim"); }

  // Builds the root with a child named "Brazo" and the components that the tracks and events name:
  // the arm carries the painted material, the root the lens and the event receiver. It overwrites
  // root_ and receptor_, so a test that calls it again must destroy the earlier root first.
  Animator* Make(const char* controllerText) {
    root_ = GameObject::Create("Muñeca");
    GameObject* arm = GameObject::Create("Brazo");
    arm->transform().SetParent(&root_->transform(), false);
    arm->AddComponent<test::PintadoDePrueba>();
    root_->AddComponent<test::LenteDePrueba>();
    receptor_ = root_->AddComponent<ReceptorDeEventos>();
    Animator* a = root_->AddComponent<Animator>();
    a->SetController(Controller(controllerText));
    return a;
  }

  Engine engine_;
  // Both pointers refer to what the latest Make created; the fixture does not own or delete them.
  GameObject* root_ = nullptr;
  ReceptorDeEventos* receptor_ = nullptr;
};

}  // namespace

// Drives the body through its three states by the integer alone. The 0.1 s blend is checked on
// both sides: one frame in, the old state is still current and the new one is next; once the blend
// is over, the new one is current and next is empty.
TEST_F(AnimatorFixture, IntegerParameterSwitchesBetweenWalkAndAttack) {
  Animator* a = Make(kEnemigo);
  EXPECT_EQ(a->currentState(), "Caminar");
  // Estado 0 meets the Any-to-Caminar condition during all of this walk, yet x must still reach
  // 0.5: a state already playing is not entered again, or the clip would keep starting over.
  engine_.StepSeconds(0.5f);
  EXPECT_NEAR(root_->transform().localPosition().x, 0.5f, 0.02f);  // walking moves the body

  a->SetInteger("Estado", 2);
  engine_.Step(1.0f / 60);
  // Blending into the attack for 0.1 s.
  EXPECT_EQ(a->currentState(), "Caminar");
  EXPECT_EQ(a->nextState(), "Atacar");
  EXPECT_TRUE(a->IsInTransition());
  // With the frame before, about 0.137 s have passed, more than the 0.1 s blend.
  engine_.StepSeconds(0.12f);
  EXPECT_EQ(a->currentState(), "Atacar");
  EXPECT_EQ(a->nextState(), "");
  // The attack lasts 0.5 s and does not loop, so by now it has run out and holds its last keys: 90
  // degrees, a view of 30 and red.
  engine_.StepSeconds(0.5f);
  // The attack turned the arm, narrowed the view and reddened the arm's material.
  const Vec3 armEuler = root_->transform().Find("Brazo")->localEulerAngles();
  EXPECT_NEAR(armEuler.x, 90.0f, 0.5f);
  EXPECT_NEAR(root_->GetComponent<test::LenteDePrueba>()->fieldOfView, 30.0f, 1e-3f);
  const Color c = root_->transform().Find("Brazo")->gameObject()->GetComponent<test::PintadoDePrueba>()->material.color;
  EXPECT_NEAR(c.g, 0.0f, 1e-3f);
  EXPECT_NEAR(c.r, 1.0f, 1e-3f);

  a->SetInteger("Estado", 0);
  engine_.StepSeconds(0.2f);
  EXPECT_EQ(a->currentState(), "Caminar");
  EXPECT_EQ(a->GetInteger("Estado"), 0);
  // This goes from walking straight to looking around, which works from any state because the
  // rules start at "Any".
  a->SetInteger("Estado", 1);
  engine_.StepSeconds(0.2f);
  EXPECT_EQ(a->currentState(), "Observar");
}

// Checks the weights in the middle of a long fade, both for a property that the two clips share
// and for one that a single clip animates.
TEST_F(AnimatorFixture, BlendMixesBothStatesPoses) {
  Animator* a = Make(kEnemigo);
  engine_.StepSeconds(0.1f);
  a->SetInteger("Estado", 1);  // so the rule for walking does not take over afterwards
  // Called before the next step, so this one-second fade is under way before the rule for Estado 1
  // could start its own of 0.1 s.
  a->CrossFade("Observar", 1.0f);
  engine_.StepSeconds(0.5f);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "Observar");
  // Half-way: walking (x = 0.6 by now) and looking around (z = 2) weigh the same; the scale
  // only Observar animates is wholly its own (1.25 at 0.5 s).
  const Vec3 p = root_->transform().localPosition();
  // Walking has run 0.1 + 0.5 s, so x is 0.5 * 0.6 + 0.5 * 0 = 0.3; z is 0.5 * 0 + 0.5 * 2 = 1.
  EXPECT_NEAR(p.x, 0.3f, 0.03f);
  EXPECT_NEAR(p.z, 1.0f, 0.05f);
  EXPECT_NEAR(root_->transform().localScale().x, 1.25f, 0.02f);
  // This brings the fade to 1.1 s, past its length of 1 s, so Observar alone sets the pose and z
  // is exactly its single key, 2.
  engine_.StepSeconds(0.6f);
  EXPECT_EQ(a->currentState(), "Observar");
  EXPECT_NEAR(root_->transform().localPosition().z, 2.0f, 1e-4f);
}

// Follows a trigger through its life: unset, set and spent, set and taken back, set again. The
// event at time 0 of the opening counts how often that state was entered.
TEST_F(AnimatorFixture, TriggerFiresItsTransitionOnce) {
  Animator* a = Make(kPuerta);
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(a->currentState(), "Cerrada");
  a->SetTrigger("Abrir");
  // The transition gives no duration, so a single frame is enough to make Abriendo current,
  // without a blend.
  engine_.Step(1.0f / 60);
  EXPECT_EQ(a->currentState(), "Abriendo");
  // The opening plays out, returns to closed and stays there: the trigger was spent.
  engine_.StepSeconds(2.0f);
  EXPECT_EQ(a->currentState(), "Cerrada");
  EXPECT_EQ(receptor_->cuenta, 1);
  // The closed state's clip has no tracks, so nothing turns the door back and the last angle of
  // the opening stays.
  EXPECT_NEAR(root_->transform().localEulerAngles().y, 90.0f, 0.5f);
  // A trigger reset before it is used fires nothing.
  a->SetTrigger("Abrir");
  a->ResetTrigger("Abrir");
  engine_.StepSeconds(0.5f);
  EXPECT_EQ(a->currentState(), "Cerrada");
  EXPECT_EQ(receptor_->cuenta, 1);
  a->SetTrigger("Abrir");
  // One second covers the whole round: the 0.5 s opening and the return at exit time 1, the end of
  // the clip.
  engine_.StepSeconds(1.0f);
  EXPECT_EQ(receptor_->cuenta, 2);
}

// Compares the calls received with the times the clip passes 0.5 s, including a frame longer than
// the clip itself.
TEST_F(AnimatorFixture, EventCallsItsOperationOncePerPass) {
  Animator* a = Make(kEnemigo);
  // Walk clip: 1 s, looping, an event at 0.5 s. Small frames and one long frame alike.
  engine_.StepSeconds(3.25f, 1.0f / 60);
  // In 3.25 s the walk passes 0.5, 1.5 and 2.5; the 7 is the argument written in the clip's event.
  EXPECT_EQ(receptor_->golpes, (std::vector<int>{7, 7, 7}));
  engine_.Step(2.0f);  // 3.25 → 5.25: passes 3.5 and 4.5
  EXPECT_EQ(receptor_->golpes.size(), 5u);
  // Frozen: no time passes, no event.
  a->speed = 0;
  engine_.StepSeconds(2.0f);
  EXPECT_EQ(receptor_->golpes.size(), 5u);
}

// The clip passes its event at 0.5, 1.5 and 2.5 s with nobody to receive it, and a single log line
// must come of it, naming the function and the object.
TEST_F(AnimatorFixture, EventWithNoReceiverIsReportedOnce) {
  Animator* a = Make(kEnemigo);
  GameObject::Destroy(receptor_);
  // A step of zero seconds lets the destruction take effect without moving the clip. Capture
  // starts after it, so the count covers just the three seconds of walking.
  engine_.Step(0);
  test::LogCapture log;
  auto& lines = log.lines;
  engine_.StepSeconds(3.0f);
  log.Stop();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Golpe"), std::string::npos);
  EXPECT_NE(lines[0].find("Muñeca"), std::string::npos);
  EXPECT_EQ(a->currentState(), "Caminar");  // and the animation goes on
}

// The walk clip is 1 s long and moves x from 0 to 1, so its normalized time and x are the same
// number: speed times seconds. At speed 2, 0.25 s give 0.5.
TEST_F(AnimatorFixture, PlaybackSpeedScalesTheClipsTime) {
  struct Case { float speed; float seconds; float expectedX; };
  for (Case c : {Case{1, 0.25f, 0.25f}, Case{2, 0.25f, 0.5f}, Case{0.5f, 0.5f, 0.25f}, Case{0, 0.5f, 0.0f}}) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    Animator* a = Make(kEnemigo);
    a->speed = c.speed;
    engine_.StepSeconds(c.seconds);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, c.expectedX, 0.02f);
    EXPECT_NEAR(root_->transform().localPosition().x, c.expectedX, 0.02f);
    // Clears the figure away before the next case builds another under the same name.
    GameObject::Destroy(root_);
    engine_.Step(0);
  }
}

// Separates three ways to restart: Play on the current state leaves its time alone, Play with a
// time of 0 rewinds it, and Rebind resets state, parameters and animated properties together.
TEST_F(AnimatorFixture, PlayJumpsAtOnceAndRebindReturnsToTheStart) {
  Animator* a = Make(kEnemigo);
  // Set before the first step, so these are the values Rebind has to bring back. The walk then
  // overwrites the position and the attack the arm's rotation.
  root_->transform().SetLocalPosition({5, 0, 0});
  root_->transform().Find("Brazo")->SetLocalEulerAngles({0, 0, 10});
  engine_.StepSeconds(0.5f);
  // Estado has to agree with the state played below; left at 0, the Any-to-Caminar rule would pull
  // the body back to walking on the next frames.
  a->SetInteger("Estado", 2);
  a->Play("Atacar");
  EXPECT_EQ(a->currentState(), "Atacar");
  EXPECT_FALSE(a->IsInTransition());
  engine_.StepSeconds(0.25f);
  const float t = a->GetCurrentAnimatorStateInfo().normalizedTime;
  a->Play("Atacar");  // already playing: goes on
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, t);
  a->Play("Atacar", 0);  // from the start
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0);

  a->Rebind();
  EXPECT_EQ(a->currentState(), "Caminar");
  EXPECT_EQ(a->GetInteger("Estado"), 0);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0);
  // Every animated property is back where it was before the first animation.
  EXPECT_EQ(root_->transform().localPosition(), Vec3(5, 0, 0));
  EXPECT_NEAR(root_->transform().Find("Brazo")->localEulerAngles().z, 10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(root_->GetComponent<test::LenteDePrueba>()->fieldOfView, 60.0f);

  Log::SetEcho(false);
  // An unknown state name must leave the current state as it was; the echo is switched off around
  // the call because a complaint is expected here.
  a->Play("NoExiste");
  Log::SetEcho(true);
  EXPECT_EQ(a->currentState(), "Caminar");
}

// Puts one fault of each sort into a controller and expects the rest to load: the second "A" is
// dropped, the missing default falls back to state 0, and none of the three transitions survives.
TEST(AnimatorController, FaultsAreReportedWithTheirPlace) {
  test::LogCapture log;
  auto& lines = log.lines;
  auto c = AnimatorController::FromJson("roto", Json::parse(R"({
    "parameters": [{"name": "Estado", "type": "entero"}],
    "defaultState": "Nadie",
    "states": [{"name": "A", "clip": {"tracks": [{"property": "color", "keys": [[0, 1]]},
                                                 {"property": "position", "keys": [[0, [0, 0, 0]], [1, 2]]}]}},
               {"name": "A"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Estado"}]},
                    {"from": "A", "to": "A", "conditions": [{"parameter": "Falta"}]},
                    {"from": "A", "to": "A"}]
  })"), "animations/roto.json");
  log.Stop();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->states().size(), 1u);
  EXPECT_EQ(c->defaultState(), 0);
  EXPECT_TRUE(c->transitions().empty());
  const std::vector<std::string> expected = {"unknown type 'entero'", "unknown property 'color'", "same number of values",
                                             "defined twice", "default state 'Nadie'", "unknown state 'B'",
                                             "unknown parameter 'Falta'", "needs conditions or an exit time"};
  ASSERT_EQ(lines.size(), expected.size());
  // Messages are matched by position, so the order of the checks counts too: parameters, states
  // with their clips, the default state, then transitions.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("animations/roto.json"), std::string::npos) << lines[i];
  }
}

// A field of the wrong kind (a number where a name belongs) is a fault of the file like any
// other: reported with its place, never thrown out of the object's start-up.
TEST(AnimatorController, FieldsOfTheWrongKindAreReportedNotThrown) {
  test::LogCapture log;
  auto& lines = log.lines;
  // Declared outside so that the result of the assignment inside EXPECT_NO_THROW can still be
  // examined.
  AnimatorControllerPtr c;
  EXPECT_NO_THROW(c = AnimatorController::FromJson("tipos", Json::parse(R"({
    "parameters": [{"name": "Estado", "type": 1}, {"name": "Abrir", "type": "trigger"}],
    "defaultState": 0,
    "states": [{"name": "A", "clip": {"tracks": [{"path": 3, "property": "position", "keys": [[0, [0, 0, 0]]]},
                                                 {"property": "scale", "interpolation": true, "keys": [[0, [1, 1, 1]]]}]}},
               {"name": "B"}],
    "transitions": [{"from": 2, "to": "B", "conditions": [{"parameter": "Abrir"}]},
                    {"from": "A", "to": ["B"], "conditions": [{"parameter": "Abrir"}]},
                    {"from": "A", "to": "B", "canTransitionToSelf": "no", "conditions": [{"parameter": "Abrir"}]},
                    {"from": "A", "to": "B", "conditions": [{"parameter": 5}]},
                    {"from": "A", "to": "B", "conditions": [{"parameter": "Abrir", "mode": 1}]}]
  })"), "animations/tipos.json"));
  log.Stop();
  ASSERT_NE(c, nullptr);
  // A parameter whose type is a number is reported but kept, and so are both states; the numeric
  // default state falls back to index 0.
  EXPECT_EQ(c->parameters().size(), 2u);
  EXPECT_EQ(c->states().size(), 2u);
  EXPECT_EQ(c->defaultState(), 0);
  // Only the transition whose one wrong field has a safe default is kept.
  EXPECT_EQ(c->transitions().size(), 1u);
  // Nine wrong fields give nine messages, one for each, again in the order of parameters, states,
  // default state and transitions.
  const std::vector<std::string> expected = {"'type'", "'path'", "'interpolation'", "'defaultState'", "'from'",
                                             "'to'", "'canTransitionToSelf'", "'parameter'", "'mode'"};
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("animations/tipos.json"), std::string::npos) << lines[i];
  }
}

TEST(AnimatorController, LoadsTheDemonstrationControllerFromAssets) {
  AnimatorControllerPtr c = AnimatorController::Load("demostracion_lampara");
  ASSERT_NE(c, nullptr);
  EXPECT_GE(c->states().size(), 1u);
  // Asserted rather than expected, because the index is used on states() just below.
  ASSERT_GE(c->defaultState(), 0);
  EXPECT_NE(c->states()[c->defaultState()].clip, nullptr);
}
