// Hinge and cone-twist joints on real Bullet through the engine loop: the freedom each leaves,
// their limits, a jointed chain coming to rest on a floor, and the constraint following its
// bodies as they switch between kinematic and simulated, are rebuilt or go away.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::physicstest;

namespace {

class Joints : public PhysicsTest {
 protected:
  /// A bar 1 m long, 0.1 m thick, hanging with its top at `top`, simulated.
  GameObject* Bar(const std::string& name, const Vec3& top) {
    GameObject* bar = Box(name, top - Vec3(0, 0.5f, 0), {0.1f, 1.0f, 0.1f}, 1.0f);
    return bar;
  }
  /// The bar's top (the joint's point) in the world now.
  static Vec3 Top(GameObject* bar) { return bar->transform().TransformPoint({0, 0.5f, 0}); }
  /// Degrees between the bar and the vertical below its top.
  static float Tilt(GameObject* bar) {
    return math::AngleDegrees(bar->transform().rotation() * Vec3(0, -1, 0), Vec3(0, -1, 0));
  }
};

}  // namespace

TEST_F(Joints, HingeKeepsItsPointAndTurnsOnlyAboutItsAxisWithinItsLimits) {
  GameObject* free = Bar("Free", {0, 3, 0});
  auto* freeHinge = free->AddComponent<HingeJoint>();
  freeHinge->anchor = {0, 0.5f, 0};
  freeHinge->axis = {0, 0, 1};
  GameObject* limited = Bar("Limited", {3, 3, 0});
  auto* hinge = limited->AddComponent<HingeJoint>();
  hinge->anchor = {0, 0.5f, 0};
  hinge->axis = {0, 0, 1};
  hinge->useLimits = true;
  hinge->minAngle = -20;
  hinge->maxAngle = 30;

  // Kicked sideways and across: only the swing about z is left.
  free->GetComponent<Rigidbody>()->SetVelocity({3, 0, 2});
  limited->GetComponent<Rigidbody>()->SetAngularVelocity({0, 0, 8});
  float most = 0, least = 0, worstDrift = 0, worstOut = 0, sign = 0;
  for (int i = 0; i < 180; ++i) {
    engine_->Step(1.0f / 60.0f);
    worstDrift = std::max({worstDrift, glm::distance(Top(free), Vec3(0, 3, 0)), glm::distance(Top(limited), Vec3(3, 3, 0))});
    worstOut = std::max(worstOut, std::abs(free->transform().position().z));
    // The limited bar's turn about +z, right-handed, from its hanging pose.
    const Vec3 down = limited->transform().rotation() * Vec3(0, -1, 0);
    const float turn = glm::degrees(std::atan2(down.x, -down.y));
    most = std::max(most, turn);
    least = std::min(least, turn);
    if (std::abs(turn) > 5) sign += (turn > 0) == (hinge->angle() > 0) ? 1.0f : -1.0f;
  }
  EXPECT_LT(worstDrift, 0.02f);
  EXPECT_LT(worstOut, 0.01f);
  EXPECT_GT(Tilt(free), 10.0f);  // it does swing
  EXPECT_NEAR(most, 30.0f, 4.0f);
  EXPECT_GT(least, -24.0f);
  EXPECT_GT(sign, 0) << "angle() turns the other way from the bar";
}

TEST_F(Joints, ConeTwistKeepsItsBodyInsideTheConeAndItsTwistWithinTheLimit) {
  GameObject* bar = Bar("Bar", {0, 3, 0});
  auto* cone = bar->AddComponent<ConeTwistJoint>();
  cone->anchor = {0, 0.5f, 0};
  cone->axis = {0, -1, 0};
  cone->secondaryAxis = {1, 0, 0};
  cone->swingLimit1 = 25;
  cone->swingLimit2 = 25;
  cone->twistLimit = 10;
  bar->GetComponent<Rigidbody>()->SetVelocity({6, 0, 6});
  float worstTilt = 0, worstDrift = 0;
  for (int i = 0; i < 120; ++i) {
    engine_->Step(1.0f / 60.0f);
    worstTilt = std::max(worstTilt, Tilt(bar));
    worstDrift = std::max(worstDrift, glm::distance(Top(bar), Vec3(0, 3, 0)));
  }
  EXPECT_GT(worstTilt, 15.0f);
  EXPECT_LT(worstTilt, 29.0f);
  EXPECT_LT(worstDrift, 0.04f);  // kicked hard, the point gives a little and comes back

  // Another one at rest, spun about itself: the twist stops at its limit.
  GameObject* spun = Bar("Spun", {3, 3, 0});
  auto* twist = spun->AddComponent<ConeTwistJoint>();
  twist->anchor = {0, 0.5f, 0};
  twist->axis = {0, -1, 0};
  twist->twistLimit = 10;
  spun->GetComponent<Rigidbody>()->SetAngularVelocity({0, 6, 0});  // 6 degrees a step
  float worstTwist = 0;
  for (int i = 0; i < 60; ++i) {
    engine_->Step(1.0f / 60.0f);
    const Quat q = spun->transform().rotation();
    worstTwist = std::max(worstTwist, std::abs(glm::degrees(2 * std::atan2(q.y, q.w))));
  }
  EXPECT_GT(worstTwist, 5.0f);
  EXPECT_LT(worstTwist, 14.0f);
}

TEST_F(Joints, JointedChainDroppedOnAFloorRestsOnItInOnePieceAndSleeps) {
  Floor();
  // Five links of 0.4 m along x, joined end to end, dropped tilted from a metre up.
  std::vector<GameObject*> links;
  const Quat tilt = glm::angleAxis(glm::radians(35.0f), Vec3(0, 0, 1));
  for (int i = 0; i < 5; ++i) {
    GameObject* link = Box("Link" + std::to_string(i), Vec3(0, 1.2f, 0) + tilt * Vec3(0.4f * i, 0, 0), {0.38f, 0.1f, 0.1f}, 2.0f);
    link->transform().SetRotation(tilt);
    auto* body = link->GetComponent<Rigidbody>();
    body->angularDrag = 0.5f;
    body->collisionDetection = CollisionDetection::Continuous;
    if (!links.empty()) {
      auto* joint = link->AddComponent<ConeTwistJoint>();
      joint->connectedBody = links.back()->GetComponent<Rigidbody>();
      joint->anchor = {-0.2f, 0, 0};
      joint->swingLimit1 = 40;
      joint->swingLimit2 = 40;
      joint->twistLimit = 15;
    }
    links.push_back(link);
  }
  auto asleep = [&] {
    return std::all_of(links.begin(), links.end(), [](GameObject* l) { return l->GetComponent<Rigidbody>()->IsSleeping(); });
  };
  ASSERT_TRUE(RunUntil(10.0f, asleep)) << "the chain never came to rest";
  EXPECT_EQ(world().constraintCount(), 4u);
  for (size_t i = 0; i < links.size(); ++i) {
    const Vec3 p = links[i]->transform().position();
    EXPECT_GT(p.y, 0.03f) << links[i]->name << " sank into the floor";
    EXPECT_LT(p.y, 0.25f) << links[i]->name << " hangs above the floor";
    if (i > 0) {
      const Vec3 end = links[i - 1]->transform().TransformPoint({0.2f, 0, 0});
      const Vec3 start = links[i]->transform().TransformPoint({-0.2f, 0, 0});
      EXPECT_LT(glm::distance(end, start), 0.02f) << "links " << i - 1 << " and " << i << " came apart";
    }
  }
  // At rest it stays put: no creeping, no waking up.
  std::vector<Vec3> rest;
  for (GameObject* l : links) rest.push_back(l->transform().position());
  Run(2.0f);
  EXPECT_TRUE(asleep());
  for (size_t i = 0; i < links.size(); ++i) EXPECT_LT(glm::distance(links[i]->transform().position(), rest[i]), 1e-4f);
}

TEST_F(Joints, TheConstraintFollowsItsBodiesThroughKinematicRebuiltAndDestroyed) {
  // Written as a scene file: an upper arm and a forearm, both moved by their transforms.
  const char* scene = R"({
    "objects": [
      {"name": "Upper", "id": "upper", "position": [0, 2, 0], "components": [
         {"type": "BoxCollider", "size": [0.1, 0.4, 0.1]}, {"type": "Rigidbody", "isKinematic": true}]},
      {"name": "Fore", "position": [0, 1.6, 0], "components": [
         {"type": "BoxCollider", "size": [0.1, 0.4, 0.1]}, {"type": "Rigidbody", "isKinematic": true},
         {"type": "HingeJoint", "connectedBody": "upper", "anchor": [0, 0.2, 0], "axis": [1, 0, 0],
          "useLimits": true, "minAngle": 0, "maxAngle": 120}]},
      {"name": "Loose", "position": [3, 2, 0], "components": [
         {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "Rigidbody", "mass": 1},
         {"type": "ConeTwistJoint"}]}
    ]
  })";
  std::string error;
  test::LogCapture log;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Arm", scene, &error)) << error;
  Scene* s = engine_->scenes().activeScene();
  GameObject* upper = s->FindRoot("Upper");
  GameObject* fore = s->FindRoot("Fore");
  auto* hinge = fore->GetComponent<HingeJoint>();
  ASSERT_TRUE(hinge);
  EXPECT_EQ(hinge->connectedBody.Get(), upper->GetComponent<Rigidbody>());
  // A joint on a body alone holds it where it was (the world end).
  Run(1.0f);
  EXPECT_NEAR(s->FindRoot("Loose")->transform().position().y, 2.0f, 0.01f);
  // Both ends kinematic: nothing for Bullet to solve, so no constraint for the arm.
  EXPECT_EQ(hinge->constraint(), nullptr);
  EXPECT_EQ(world().constraintCount(), 1u);

  // The forearm let go: it hangs from the upper arm, which the transform still moves.
  fore->GetComponent<Rigidbody>()->isKinematic = false;
  for (int i = 0; i < 60; ++i) {
    upper->transform().SetPosition({0.01f * i, 2, 0});
    engine_->Step(1.0f / 60.0f);
  }
  ASSERT_NE(hinge->constraint(), nullptr);
  // A body teleported by its transform has no speed for the solver: the forearm catches up once
  // the upper arm stops.
  Run(0.5f);
  auto elbowGap = [&] {
    return glm::distance(upper->transform().TransformPoint({0, -0.2f, 0}), fore->transform().TransformPoint({0, 0.2f, 0}));
  };
  EXPECT_LT(elbowGap(), 0.02f);

  // A rebuilt body (its mass changed) keeps its joint.
  fore->GetComponent<Rigidbody>()->mass = 3;
  Run(0.5f);
  ASSERT_NE(hinge->constraint(), nullptr);
  EXPECT_LT(elbowGap(), 0.02f);

  // Switched off and on, the joint lets go and holds again from its first rest pose.
  hinge->SetEnabled(false);
  Run(0.2f);
  EXPECT_EQ(hinge->constraint(), nullptr);
  EXPECT_GT(elbowGap(), 0.1f);  // fallen away
  hinge->SetEnabled(true);
  fore->transform().SetPosition(upper->transform().position() - Vec3(0, 0.4f, 0));
  fore->transform().SetRotation(Quat(1, 0, 0, 0));
  Run(0.5f);
  EXPECT_LT(elbowGap(), 0.02f);

  // The upper arm destroyed: the joint holds nothing and the forearm falls freely.
  GameObject::Destroy(upper);
  const float before = fore->transform().position().y;
  Run(0.5f);
  EXPECT_EQ(hinge->constraint(), nullptr);
  EXPECT_EQ(world().constraintCount(), 1u);
  EXPECT_LT(fore->transform().position().y, before - 0.5f);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(Joints, AJointWithoutABodyIsReportedByObject) {
  test::LogCapture log;
  GameObject* o = GameObject::Create("Lonely");
  o->AddComponent<HingeJoint>();
  Run(0.1f);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("'Lonely'"), std::string::npos);
  EXPECT_EQ(world().constraintCount(), 0u);
}
