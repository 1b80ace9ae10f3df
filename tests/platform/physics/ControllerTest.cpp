// The first-person controller on real Bullet: stairs against walls, slopes, crouching under a
// low ceiling, speeds and their start values, input scaling and switching it off.
#include "PhysicsFixture.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace engine::physicstest;

namespace {

class ControllerTest : public PhysicsTest {
 protected:
  FirstPersonController* Player(const Vec3& at) {
    GameObject* o = GameObject::Create("Player");
    o->tag = "Player";
    o->transform().SetPosition(at);
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetParent(&o->transform(), false);
    cam->transform().SetLocalPosition({0, 1.6f, 0});
    auto* c = o->AddComponent<FirstPersonController>();
    c->stepHeight = 0.35f;
    return c;
  }
  Vec3 Feet(FirstPersonController* c) { return c->transform().position(); }
  /// A long slab tilted about x by `degrees`, its lower edge buried at z = 2, rising towards +z.
  void Ramp(float degrees) {
    const float a = glm::radians(degrees);
    GameObject* ramp = Box("Ramp", {0, 0, 0}, {3, 0.2f, 8});
    ramp->transform().SetRotation(glm::angleAxis(-a, Vec3(1, 0, 0)));
    ramp->transform().SetPosition(Vec3(0, std::sin(a) * 4 - 0.1f, 2 + std::cos(a) * 4));
  }
};

struct Obstacle {
  const char* name;
  int steps;
  float rise;
  bool climbs;
  friend void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }
};

class Climbing : public ControllerTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(Climbing, WalksUpWhatItsStepHeightAllows) {
  const Obstacle& o = GetParam();
  Floor(20);
  // Steps along +z starting at z = 2, each 0.4 deep.
  for (int i = 0; i < o.steps; ++i) {
    float top = o.rise * (i + 1);
    Box("Step" + std::to_string(i), {0, top / 2, 2.2f + 0.4f * i}, {3, top, 0.4f});
  }
  Box("Landing", {0, o.rise * o.steps / 2, 2 + 0.4f * o.steps + 6}, {3, o.rise * o.steps, 12});
  FirstPersonController* c = Player({0, 0, 0});
  Input::firstPerson().move = {0, 1};
  Run(4.0f);
  const Vec3 p = Feet(c);
  const float top = o.rise * o.steps;
  if (o.climbs) {
    EXPECT_NEAR(p.y, top, 0.05f) << o.name;
    EXPECT_GT(p.z, 2 + 0.4f * o.steps) << o.name;
    EXPECT_TRUE(c->isGrounded());
  } else {
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << o.name;
    EXPECT_LT(p.z, 2.0f - c->radius + 0.01f) << o.name;
    EXPECT_GT(p.z, 1.5f) << o.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Stairs, Climbing,
                         ::testing::Values(Obstacle{"one step just under the step height", 1, 0.33f, true},
                                           Obstacle{"a flight of eight 0.2 m steps", 8, 0.2f, true},
                                           Obstacle{"a ledge above the step height", 1, 0.5f, false},
                                           Obstacle{"a wall", 1, 2.5f, false}));

TEST_F(ControllerTest, WalksDownStairsOnTheStepsAndFallsOffAHighLedge) {
  Floor(20);
  for (int i = 0; i < 8; ++i) {
    float top = 0.2f * (i + 1);
    Box("Step" + std::to_string(i), {0, top / 2, 2.2f + 0.4f * i}, {3, top, 0.4f});
  }
  Box("Landing", {0, 0.8f, 7.2f}, {3, 1.6f, 4});
  Box("Ledge", {10, 1.0f, 8.2f}, {3, 2.0f, 4});
  FirstPersonController* c = Player({0, 1.6f, 7.0f});
  c->gameObject()->transform().SetEulerAngles({0, 180, 0});  // facing down the stairs
  Run(0.2f);
  ASSERT_NEAR(Feet(c).y, 1.6f, 0.05f);
  Input::firstPerson().move = {0, 1};
  int airborne = 0;
  float lowest = Feet(c).y;
  bool neverRose = true;
  for (int i = 0; i < 180; ++i) {
    engine_->Step(1.0f / 60.0f);
    airborne += !c->isGrounded();
    neverRose &= Feet(c).y <= lowest + c->skinWidth + 1e-3f;  // the skin kept above the floor
    lowest = std::min(lowest, Feet(c).y);
  }
  EXPECT_NEAR(Feet(c).y, 0.0f, 0.05f);
  EXPECT_LT(Feet(c).z, 1.5f);
  EXPECT_TRUE(neverRose);
  EXPECT_LE(airborne, 3);  // kept to the steps instead of hopping off each one

  // Off a two-metre ledge: it falls, with gravity, and lands.
  Input::firstPerson().move = {0, 0};
  c->transform().SetPosition({10, 2.0f, 9.0f});
  c->transform().SetEulerAngles({0, 0, 0});
  Run(0.2f);
  Input::firstPerson().move = {0, 1};
  ASSERT_TRUE(RunUntil(3.0f, [&] { return !c->isGrounded(); }));
  EXPECT_GT(Feet(c).z, 10.2f - 0.05f);
  Input::firstPerson().move = {0, 0};
  Run(1.0f);
  EXPECT_NEAR(Feet(c).y, 0.0f, 0.05f);
  EXPECT_TRUE(c->isGrounded());
}

struct Slope {
  float degrees;
  bool climbs;
  friend void PrintTo(const Slope& s, std::ostream* os) { *os << s.degrees << " degrees"; }
};

class Slopes : public ControllerTest, public ::testing::WithParamInterface<Slope> {};

TEST_P(Slopes, WalksUpGentleSlopesAndNotSteepOnes) {
  Floor();
  Ramp(GetParam().degrees);
  FirstPersonController* c = Player({0, 0, 0});
  Input::firstPerson().move = {0, 1};
  Run(3.0f);
  if (GetParam().climbs) EXPECT_GT(Feet(c).y, 1.0f);
  else EXPECT_LT(Feet(c).y, 0.45f);
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes, ::testing::Values(Slope{20, true}, Slope{35, true}, Slope{60, false}));

struct Steep {
  float degrees;
  friend void PrintTo(const Steep& s, std::ostream* os) { *os << s.degrees << " degrees"; }
};

class SteepGround : public ControllerTest, public ::testing::WithParamInterface<Steep> {};

TEST_P(SteepGround, SlidesDownToTheFootUnderGravity) {
  Floor();
  Ramp(GetParam().degrees);
  const float a = glm::radians(GetParam().degrees);
  // Dropped onto the face where it stands 2.5 m high, a little above it.
  const float zFace = 2 + 2.5f / std::tan(a);
  FirstPersonController* c = Player({0, 2.5f + 0.3f / std::cos(a), zFace});
  bool touchedSlope = false;
  const bool landed = RunUntil(6.0f, [&] {
    touchedSlope |= Feet(c).y > 0.5f && Feet(c).y < 2.4f;
    return c->isGrounded();
  });
  ASSERT_TRUE(landed) << "still at " << Feet(c).y << " m";
  EXPECT_TRUE(touchedSlope);
  EXPECT_NEAR(Feet(c).y, 0.0f, 0.05f);
  EXPECT_LT(Feet(c).z, 2.1f);  // at the foot, not through the slab
  // Walking into it from below still stops at its foot.
  Input::firstPerson().move = {0, 1};
  Run(2.0f);
  EXPECT_LT(Feet(c).y, 0.45f);
}

INSTANTIATE_TEST_SUITE_P(Angles, SteepGround, ::testing::Values(Steep{50}, Steep{65}, Steep{85}));

struct Lintel {
  const char* name;
  bool crouched;
  float underside;
  bool passes;
  friend void PrintTo(const Lintel& l, std::ostream* os) { *os << l.name; }
};

class Lintels : public ControllerTest, public ::testing::WithParamInterface<Lintel> {};

TEST_P(Lintels, PassesUnderWhatIsHigherThanItsCapsule) {
  const Lintel& l = GetParam();
  Floor();
  // A beam across the way at z = 2, 0.3 deep, its underside at the case's height.
  Box("Lintel", {0, l.underside + 0.25f, 2}, {4, 0.5f, 0.3f});
  FirstPersonController* c = Player({0, 0, 0});
  Run(0.2f);
  if (l.crouched) c->SetCrouching(true);
  Input::firstPerson().move = {0, 1};
  Run(3.5f);
  if (l.passes) {
    EXPECT_GT(Feet(c).z, 3.0f) << l.name;
  } else {
    EXPECT_LT(Feet(c).z, 2.0f) << l.name;
  }
  EXPECT_NEAR(Feet(c).y, 0.0f, 0.05f) << l.name;
}

INSTANTIATE_TEST_SUITE_P(Doorways, Lintels,
                         ::testing::Values(Lintel{"standing under a 1.9 m lintel", false, 1.9f, true},
                                           Lintel{"standing under a 2.1 m lintel", false, 2.1f, true},
                                           Lintel{"standing under a 1.7 m lintel", false, 1.7f, false},
                                           Lintel{"crouched under a 1.3 m slab", true, 1.3f, true},
                                           Lintel{"crouched under a 0.9 m slab", true, 0.9f, false}));

TEST_F(ControllerTest, CrouchedUnderALowCeilingHasNoRoomToStand) {
  Floor();
  Box("Ceiling", {0, 1.3f, 3}, {4, 0.2f, 2});  // underside at 1.2 m, over z in [2, 4]
  FirstPersonController* c = Player({0, 0, 3});
  Run(0.2f);
  EXPECT_TRUE(c->CanStand() || !c->crouching());
  c->SetCrouching(true);
  Run(0.5f);
  EXPECT_TRUE(c->crouching());
  EXPECT_FALSE(c->CanStand());
  // Asking to stand waits for room; the camera has gone down with the crouch.
  c->SetCrouching(false);
  Run(0.5f);
  EXPECT_TRUE(c->crouching());
  EXPECT_NEAR(c->transform().GetChild(0)->localPosition().y, 1.6f - (c->height - c->crouchHeight), 1e-3f);
  // Walking out from under it, the player stands up by itself.
  Input::firstPerson().move = {0, 1};
  Run(1.5f);
  EXPECT_GT(Feet(c).z, 4.3f);
  EXPECT_FALSE(c->crouching());
  EXPECT_TRUE(c->CanStand());

  // Cancel crouch stands at once, room or not.
  Input::firstPerson().move = {0, 0};
  c->transform().SetPosition({0, 0, 3});
  c->SetCrouching(true);
  Run(0.1f);
  c->CancelCrouch();
  EXPECT_FALSE(c->crouching());
  EXPECT_NEAR(c->transform().GetChild(0)->localPosition().y, 1.6f, 1e-4f);
}

TEST_F(ControllerTest, TheHeadBobRaisesAndRollsTheCameraOnlyWhileWalkingAndSettlesAtRest) {
  Floor(40);
  FirstPersonController* c = Player({0, 0, 0});
  Transform& cam = *c->transform().GetChild(0);
  struct Range {
    float lowY = 1e9f, highY = -1e9f, maxRoll = 0;
  };
  auto walk = [&](float seconds) {
    Range r;
    for (int i = 0; i < int(seconds * 60); ++i) {
      Run(1.0f / 60.0f);
      r.lowY = std::min(r.lowY, cam.localPosition().y);
      r.highY = std::max(r.highY, cam.localPosition().y);
      float roll = cam.localEulerAngles().z;
      if (roll > 180) roll -= 360;
      r.maxRoll = std::max(r.maxRoll, std::abs(roll));
    }
    return r;
  };
  Run(0.2f);
  // Off by default: a walk leaves the camera where it is.
  Input::firstPerson().move = {0, 1};
  Range still = walk(1.5f);
  EXPECT_FLOAT_EQ(still.lowY, 1.6f);
  EXPECT_FLOAT_EQ(still.highY, 1.6f);
  EXPECT_LT(still.maxRoll, 1e-4f);
  // On: up and down by about its height, rolled by about its sway, while walking.
  c->headBobFrequency = 0.9f;
  c->headBobHeight = 0.2f;
  c->headBobSwayAngle = 0.8f;
  Range bob = walk(2.5f);
  EXPECT_GT(bob.highY, 1.6f + 0.15f);
  EXPECT_LT(bob.lowY, 1.6f - 0.15f);
  EXPECT_LE(bob.highY, 1.6f + 0.2f + 1e-3f);
  EXPECT_GT(bob.maxRoll, 0.6f);
  EXPECT_LE(bob.maxRoll, 0.8f + 1e-3f);
  // Standing still the camera settles back to its eye height, upright, and stays there.
  Input::firstPerson().move = {0, 0};
  Run(1.5f);
  EXPECT_NEAR(cam.localPosition().y, 1.6f, 1e-3f);
  float roll = cam.localEulerAngles().z;
  if (roll > 180) roll -= 360;
  EXPECT_NEAR(roll, 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(c->startHeadBobHeight(), 0.0f);  // the values it started with, for a restore
}

TEST_F(ControllerTest, SpeedsStartValuesInputScalingAndSwitchingOff) {
  Floor(30);
  FirstPersonController* c = Player({0, 0, 0});
  c->walkSpeed = 3.0f;
  c->crouchSpeed = 1.0f;
  // Read before the controller starts (by a component that starts first), and by a script.
  EXPECT_EQ(c->startWalkSpeed(), 3.0f);
  auto call = [&](const char* op) { return c->Type().FindOperation(op)->call(c, {}); };
  EXPECT_EQ(call("StartCrouchSpeed"), 1.0f);
  Run(0.2f);  // starts, settles on the floor
  EXPECT_EQ(c->startWalkSpeed(), 3.0f);
  EXPECT_EQ(c->startCrouchSpeed(), 1.0f);
  EXPECT_TRUE(c->isGrounded());

  Input::firstPerson().move = {0, 1};
  float z0 = Feet(c).z;
  Run(1.0f);
  EXPECT_NEAR(Feet(c).z - z0, 3.0f, 0.1f);

  c->walkSpeed = 6.0f;  // a power that makes the player faster
  z0 = Feet(c).z;
  Run(1.0f);
  EXPECT_NEAR(Feet(c).z - z0, 6.0f, 0.15f);
  EXPECT_EQ(c->startWalkSpeed(), 3.0f);

  c->SetCrouching(true);
  EXPECT_EQ(call("Crouching"), true);
  z0 = Feet(c).z;
  Run(1.0f);
  EXPECT_NEAR(Feet(c).z - z0, 1.0f, 0.05f);
  EXPECT_EQ(call("StartWalkSpeed"), 3.0f);
  c->CancelCrouch();
  EXPECT_EQ(call("Crouching"), false);

  // Forward input scaled to 0 stops forward walking; sideways still works.
  c->forwardInputScale = 0;
  Input::firstPerson().move = {1, 1};
  Vec3 before = Feet(c);
  Run(0.5f);
  EXPECT_NEAR(Feet(c).z, before.z, 1e-3f);
  EXPECT_GT(Feet(c).x - before.x, 1.0f);
  c->forwardInputScale = 1;
  c->horizontalInputScale = 0;
  before = Feet(c);
  Run(0.5f);
  EXPECT_NEAR(Feet(c).x, before.x, 1e-3f);
  c->horizontalInputScale = 1;

  // Switched off as a whole: no movement, and its capsule leaves the world (a trigger it
  // stood in hears it go, a ray passes where it stood).
  GameObject* zone = Trigger("Zone", Feet(c) + Vec3(0, 1, 0), {2, 2, 2});
  auto* zoneLog = zone->AddComponent<Recorder>();
  Input::firstPerson().move = {0, 0};
  Run(0.1f);
  ASSERT_EQ(zoneLog->enters, 1);
  EXPECT_TRUE(Physics::Raycast(Feet(c) + Vec3(-2, 1, 0), {1, 0, 0}, 4.0f));
  Input::firstPerson().move = {1, 1};
  c->SetEnabled(false);
  before = Feet(c);
  EXPECT_FALSE(Physics::Raycast(before + Vec3(-2, 1, 0), {1, 0, 0}, 4.0f));
  Run(0.5f);
  EXPECT_EQ(zoneLog->exits, 1);  // delivered after the step, like every trigger call-back
  EXPECT_EQ(Feet(c), before);
  GameObject::Destroy(zone);
  c->SetEnabled(true);
  Run(0.2f);
  EXPECT_GT(glm::distance(Feet(c), before), 0.5f);

  // The stick's reset drops its value and tells the stick.
  c->ResetStick();
  EXPECT_EQ(Input::firstPerson().move, Vec2(0, 0));
  EXPECT_TRUE(Input::firstPerson().resetStick);
}

TEST_F(ControllerTest, KeyboardWalksAndLookTurnsTheBodyAndTiltsTheCamera) {
  Floor(30);
  FirstPersonController* c = Player({0, 0, 0});
  auto* look = c->gameObject()->AddComponent<FirstPersonLook>();
  Run(0.1f);
  Input::firstPerson().look = {90, 30};  // a quarter turn right, looking up
  engine_->Step(1.0f / 60.0f);
  EXPECT_EQ(Input::firstPerson().look, Vec2(0, 0));
  EXPECT_NEAR(look->pitch(), 30.0f, 1e-3f);
  const Vec3 f = c->transform().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-3f);
  const Vec3 camForward = c->transform().GetChild(0)->forward();
  EXPECT_GT(camForward.y, 0.45f);
  // Something else levels the head (a wake-up): the next look turns from there, clamped.
  c->transform().GetChild(0)->SetLocalEulerAngles({0, 0, 0});
  Input::firstPerson().look = {0, -100};
  engine_->Step(1.0f / 60.0f);
  EXPECT_NEAR(look->pitch(), look->minPitch, 1e-3f);
  look->SetPitch(0);

  Input::SetKey("w", true);
  const Vec3 before = Feet(c);
  Run(1.0f);
  Input::SetKey("w", false);
  EXPECT_NEAR(Feet(c).x - before.x, c->walkSpeed, 0.1f);
  EXPECT_NEAR(Feet(c).z, before.z, 1e-3f);
}

TEST_F(ControllerTest, LookingAroundWhileFallingDoesNotSlowTheFall) {
  // Turning the body changes its transform but places nothing: the fall keeps its speed. Only a
  // move from outside starts the fall afresh.
  Floor(30);
  FirstPersonController* c = Player({0, 10, 0});
  c->gameObject()->AddComponent<FirstPersonLook>();
  for (int i = 0; i < 30; ++i) {
    Input::firstPerson().look = {3, 0};
    engine_->Step(1.0f / 60.0f);
  }
  const float fallen = 10.0f - Feet(c).y;
  EXPECT_NEAR(fallen, 0.5f * c->gravity * 0.25f, 0.15f);
  EXPECT_LT(c->velocity().y, -4.0f);

  c->transform().SetPosition({0, 10, 0});
  engine_->Step(1.0f / 60.0f);
  EXPECT_GT(c->velocity().y, -0.5f);
}

TEST_F(ControllerTest, FallsToTheFloorAndPushesOutOfWhatClosesOnIt) {
  Floor();
  FirstPersonController* c = Player({0, 3, 0});
  Run(1.5f);
  EXPECT_NEAR(Feet(c).y, 0.0f, 0.05f);
  EXPECT_TRUE(c->isGrounded());
  // A crate dropped into the capsule's place from the side is not walked into: the capsule is
  // pushed clear of it.
  GameObject* wall = Box("Wall", {0.35f, 1, 0}, {0.2f, 2, 2});
  (void)wall;
  Run(0.2f);
  EXPECT_LT(Feet(c).x, 0.25f - c->radius + 0.05f);
}

}  // namespace
