// Agents walking baked meshes: storeys and stairs, stop and resume, hand moves, limits.
#include <cmath>

#include "NavTestFixture.h"
#include "NavTestLevels.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::navtest;

using Agents = NavFixture;

TEST_F(Agents, ReachesTheUpperStoreyByTheStairsWithinItsLimits) {
  Bake(TwoStoreys());
  // Start on the ground under nothing; the target is on the upper floor above ground that is
  // walkable too, so only the stairs lead there.
  NavMeshAgent* a = Agent({8, 0, 1}, 2.5f, 0.5f);
  a->angularSpeed = 180.0f;
  const Vec3 target{8, 3.1f, 8};
  ASSERT_TRUE(a->SetDestination(target));
  EXPECT_TRUE(a->pathPending());  // planned at the navigation step

  bool climbedOnStairs = true, sawStairs = false, withinSpeed = true, withinTurn = true;
  Quat lastRotation = a->transform().rotation();
  const bool arrived = RunUntil(30.0f, [&] {
    const Vec3 p = a->transform().position();
    if (p.y > 0.4f && p.y < 2.6f) {
      sawStairs = true;
      climbedOnStairs &= p.x > 3.9f && p.x < 5.6f && p.z > 1.4f && p.z < 6.1f;
    }
    withinSpeed &= glm::length(a->velocity()) <= a->speed + 1e-3f;
    const Quat r = a->transform().rotation();
    withinTurn &= math::AngleDegrees(lastRotation * math::Forward, r * math::Forward) <= a->angularSpeed / 60.0f + 0.5f;
    lastRotation = r;
    return Arrived(*a);
  });
  ASSERT_TRUE(arrived);
  EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::Complete);
  EXPECT_FALSE(a->pathPending());
  EXPECT_LE(a->remainingDistance(), a->stoppingDistance);
  const Vec3 p = a->transform().position();
  EXPECT_NEAR(p.y, 3.0f, 0.15f);
  EXPECT_LT(glm::distance(Vec3(p.x, 0, p.z), Vec3(target.x, 0, target.z)), a->stoppingDistance + 0.05f);
  EXPECT_TRUE(sawStairs);
  EXPECT_TRUE(climbedOnStairs);
  EXPECT_TRUE(withinSpeed);
  EXPECT_TRUE(withinTurn);
  // The destination reads as the point on the surface under the request.
  EXPECT_NEAR(a->destination().y, 3.0f, 0.1f);
}

TEST_F(Agents, HeightFollowsTheSurfaceDownARampAndAStair) {
  struct Case {
    const char* what;
    NavMeshSourceGeometry level;
    Vec3 from, to;
    float z0, z1;              // the sloping stretch
    float (*height)(float z);  // the surface there
  };
  const Case cases[] = {
      // From beside the ramp to beside its foot: the agent slides along the ramp's side.
      {"down the edge of a ramp", Ramp(), {8, 3.05f, 11}, {8, 0, -3}, 0.3f, 7.7f,
       [](float z) { return 0.2f + 2.7f * z / 8.0f; }},
      {"down the middle of a ramp", Ramp(), {5, 3, 11}, {5, 0, -5}, 0.3f, 7.7f,
       [](float z) { return 0.2f + 2.7f * z / 8.0f; }},
      // Fifteen 0.2 m steps along z from 1.5 to 6, the first rising to 0.2 m: the surface
      // lies between the steps' front edges and their tops.
      {"down the edge of a stair", TwoStoreys(), {2, 3, 8}, {2, 0, 0.5f}, 1.8f, 5.7f,
       [](float z) { return 3.0f * (z - 1.5f) / 4.5f + 0.1f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bake(c.level);
    NavMeshAgent* a = Agent(c.from, 3.0f, 0.2f);
    ASSERT_TRUE(a->SetDestination(c.to));
    float worst = 0;
    int samples = 0;
    const bool arrived = RunUntil(20.0f, [&] {
      const Vec3 p = a->transform().position();
      if (p.z > c.z0 && p.z < c.z1) {
        worst = std::max(worst, std::abs(p.y - c.height(p.z)));
        ++samples;
      }
      return Arrived(*a);
    });
    EXPECT_TRUE(arrived);
    EXPECT_GT(samples, 20);
    EXPECT_LT(worst, 0.25f);
    EXPECT_NEAR(a->transform().position().y, 0.0f, 0.1f);
    GameObject::Destroy(a->gameObject());
    engine_->Step(1.0f / 60.0f);
  }
}

TEST_F(Agents, StoppedAgentHoldsStillAndResumesWhenTold) {
  Bake(Islands());
  NavMeshAgent* a = Agent({-9, 0, 0});
  ASSERT_TRUE(a->SetDestination({-1, 0, 0}));
  engine_->StepFrames(30);
  const float remainingBefore = a->remainingDistance();
  a->SetStopped(true);
  const Vec3 held = a->transform().position();
  engine_->StepFrames(60);
  EXPECT_LT(glm::distance(a->transform().position(), held), 1e-4f);
  EXPECT_EQ(glm::length(a->velocity()), 0.0f);
  EXPECT_TRUE(a->hasPath());
  EXPECT_NEAR(a->remainingDistance(), remainingBefore, 0.2f);  // the path is kept
  EXPECT_FALSE(Arrived(*a));

  a->SetStopped(false);
  engine_->StepFrames(10);
  EXPECT_GT(a->transform().position().x, held.x + 0.05f);
  EXPECT_TRUE(RunUntil(10.0f, [&] { return Arrived(*a); }));
  EXPECT_NEAR(a->transform().position().x, -1.0f, a->stoppingDistance + 0.05f);
}

TEST_F(Agents, MovingTheObjectByHandPutsTheAgentThere) {
  Bake(BlockRoom());
  NavMeshAgent* a = Agent({-8, 0, -8});
  ASSERT_TRUE(a->SetDestination({8, 0, 8}));
  engine_->StepFrames(20);
  a->transform().SetPosition({6, 0, -6});  // the doll placed somewhere else
  engine_->Step(1.0f / 60.0f);
  EXPECT_LT(glm::distance(Vec3(a->nextPosition().x, 0, a->nextPosition().z), Vec3(6, 0, -6)), 0.1f);
  // It carries on to its destination from there.
  EXPECT_TRUE(RunUntil(10.0f, [&] { return Arrived(*a); }));
  EXPECT_LT(glm::distance(a->transform().position(), Vec3(8, 0, 8)), 0.3f);

  // Warp does the same without touching the object first.
  ASSERT_TRUE(a->Warp({-6, 0, 6}));
  EXPECT_LT(glm::distance(a->transform().position(), Vec3(-6, 0, 6)), 0.1f);
  EXPECT_FALSE(a->Warp({50, 0, 50}));
}

TEST_F(Agents, NotDrivingTheObjectLeavesItAlone) {
  Bake(BlockRoom());
  NavMeshAgent* a = Agent({-8, 0, -8});
  a->updatePosition = false;
  a->updateRotation = false;
  const Quat rotation = a->transform().rotation();
  ASSERT_TRUE(a->SetDestination({-2, 0, -8}));
  engine_->StepFrames(60);
  EXPECT_LT(glm::distance(a->transform().position(), Vec3(-8, 0, -8)), 1e-4f);
  EXPECT_EQ(a->transform().rotation(), rotation);
  EXPECT_GT(a->nextPosition().x, -7.0f);  // the agent itself walked on

  // Handing the object back: the agent continues from where the object is.
  a->updatePosition = true;
  engine_->Step(1.0f / 60.0f);
  EXPECT_LT(a->nextPosition().x, -7.8f);
}

TEST_F(Agents, DestinationsThatCannotBeUsed) {
  NavMeshAgent* early = Agent({0, 0, 0});
  EXPECT_FALSE(early->SetDestination({1, 0, 1}));  // no mesh yet
  Bake(Islands());
  EXPECT_TRUE(early->isOnNavMesh());  // placed as soon as a mesh exists
  EXPECT_TRUE(early->SetDestination({1, 0, 1}));

  NavMeshAgent* a = Agent({-5, 0, 0});
  EXPECT_EQ(a->remainingDistance(), 0.0f);
  ASSERT_TRUE(a->SetDestination({-5, 30, 0}));  // nothing walkable near it
  engine_->StepFrames(30);
  EXPECT_FALSE(a->pathPending());
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::Invalid);
  EXPECT_TRUE(std::isinf(a->remainingDistance()));
  EXPECT_LT(glm::distance(a->transform().position(), Vec3(-5, 0, 0)), 0.1f);

  test::LogCapture log;
  auto& errors = log.errors;
  NavMeshAgent* lost = Agent({40, 0, 40});
  log.Stop();
  EXPECT_FALSE(lost->isOnNavMesh());
  ASSERT_EQ(errors.size(), 1u);  // once, naming the object
  EXPECT_NE(errors[0].find(lost->gameObject()->Path()), std::string::npos);
  EXPECT_FALSE(lost->SetDestination({-5, 0, 0}));

  // Disabling forgets the path; enabling puts the agent where its object is.
  ASSERT_TRUE(a->SetDestination({-2, 0, 0}));
  engine_->Step(1.0f / 60.0f);
  a->SetEnabled(false);
  EXPECT_FALSE(a->hasPath());
  a->transform().SetPosition({-8, 0, 2});
  a->SetEnabled(true);
  EXPECT_LT(glm::distance(a->nextPosition(), Vec3(-8, 0, 2)), 0.1f);
  EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST_F(Agents, CalculatePathFromTheAgentMatchesTheMeshQuery) {
  Bake(BlockRoom());
  NavMeshAgent* a = Agent({-5, 0, 0});
  NavMeshPath fromAgent, fromMesh;
  ASSERT_TRUE(a->CalculatePath({5, 0, 0}, fromAgent));
  ASSERT_TRUE(NavMesh::CalculatePath(a->transform().position(), {5, 0, 0}, NavMesh::AllAreas, fromMesh));
  EXPECT_EQ(fromAgent.status(), NavMeshPathStatus::Complete);
  EXPECT_NEAR(fromAgent.Length(), fromMesh.Length(), 1e-3f);
  EXPECT_FALSE(a->hasPath());  // computing a path does not follow it

  // Following it: the remaining distance starts at the path's length and only shrinks.
  ASSERT_TRUE(a->SetPath(fromAgent));
  engine_->Step(1.0f / 60.0f);
  EXPECT_NEAR(a->remainingDistance(), fromAgent.Length(), 0.15f);
  float last = a->remainingDistance();
  bool shrinking = true;
  EXPECT_TRUE(RunUntil(10.0f, [&] {
    shrinking &= a->remainingDistance() <= last + 1e-3f;
    last = a->remainingDistance();
    return Arrived(*a);
  }));
  EXPECT_TRUE(shrinking);
}

TEST_F(Agents, ChasingAMovingTargetKeepsAShortRouteAndCatchesIt) {
  Bake(BlockRoom());
  NavMeshAgent* chaser = Agent({-6, 0, 0}, 4.0f, 0.5f);
  chaser->autoBraking = false;  // braking for a point that keeps moving would leave it trailing
  // The target circles the block once every 8 s, slower than the chaser.
  float worst = 0;
  int frame = 0;
  auto target = [&] {
    const float t = frame / 60.0f;
    return Vec3{3.0f * std::cos(t * 0.785f), 0, 3.0f * std::sin(t * 0.785f)};
  };
  chaser->SetDestination(target());
  const bool caught = RunUntil(20.0f, [&] {
    // As a chaser does: read the outcome of the frame, then aim at where the target is now.
    if (frame > 120 && Arrived(*chaser)) return true;
    if (frame % 15 == 0 && chaser->hasPath()) {
      NavMeshPath best;
      NavMesh::CalculatePath(chaser->nextPosition(), chaser->destination(), NavMesh::AllAreas, best);
      worst = std::max(worst, chaser->remainingDistance() - best.Length());
      EXPECT_EQ(chaser->pathStatus(), NavMeshPathStatus::Complete);
    }
    ++frame;
    chaser->SetDestination(target());
    return false;
  });
  EXPECT_TRUE(caught);
  EXPECT_LT(worst, 0.75f);  // the followed route is never much longer than a fresh search
}
