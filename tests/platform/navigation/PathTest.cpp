// Paths and nearest-point queries on baked meshes: blocks, islands, shafts and area masks.
#include <cmath>

#include "NavTestFixture.h"
#include "NavTestLevels.h"

using namespace engine;
using namespace engine::navtest;

namespace {

/// True when any point along the corners (every 2 cm) lies inside the box's ground square.
bool PathEnters(const NavMeshPath& path, float x0, float z0, float x1, float z1) {
  const auto& c = path.corners();
  for (size_t i = 1; i < c.size(); ++i) {
    const float len = glm::distance(c[i - 1], c[i]);
    const int steps = std::max(1, static_cast<int>(len / 0.02f));
    for (int s = 0; s <= steps; ++s) {
      const Vec3 p = glm::mix(c[i - 1], c[i], static_cast<float>(s) / steps);
      if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
    }
  }
  return false;
}

}  // namespace

using Paths = NavFixture;

TEST_F(Paths, GoRoundABlockWithoutEnteringIt) {
  // The same 2 x 2 block, once as static geometry and once carved by an obstacle.
  for (bool carved : {false, true}) {
    SCOPED_TRACE(carved ? "carved obstacle" : "static block");
    NavMeshSourceGeometry g;
    if (carved) {
      Floor(g, -10, -10, 10, 10);
      GameObject* box = GameObject::Create("Box");
      box->transform().SetPosition({0, 0.75f, 0});
      auto* o = box->AddComponent<NavMeshObstacle>();
      o->size = {2, 1.5f, 2};
      Bake(g);
      o->SetEnabled(false);  // carve on the mesh just built
      o->SetEnabled(true);
    } else {
      Bake(BlockRoom());
    }
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0.1f}, {5, 0, -0.1f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners().size(), 3u);  // it had to turn
    EXPECT_NEAR(path.corners().back().x, 5.0f, 0.05f);
    EXPECT_FALSE(PathEnters(path, -1, -1, 1, 1));
    // The detour keeps about an agent radius from the block.
    EXPECT_FALSE(PathEnters(path, -1.2f, -1.2f, 1.2f, 1.2f));

    // An agent walking it never stands inside the block either.
    NavMeshAgent* a = Agent({-5, 0, 0.1f});
    ASSERT_TRUE(a->SetDestination({5, 0, -0.1f}));
    bool entered = false;
    EXPECT_TRUE(RunUntil(10.0f, [&] {
      const Vec3 p = a->transform().position();
      entered |= std::abs(p.x) < 1.0f && std::abs(p.z) < 1.0f;
      return Arrived(*a);
    }));
    EXPECT_FALSE(entered);
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::Complete);
    for (GameObject* o : {a->gameObject(), GameObject::Find("Box")})
      if (o) GameObject::Destroy(o);
    engine_->Step(1.0f / 60.0f);
  }
}

TEST_F(Paths, TargetOnAnUnconnectedIslandGivesAPartialPathAndTheAgentStopsAtItsEnd) {
  Bake(Islands());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
  const Vec3 end = path.corners().back();
  EXPECT_LT(end.x, 0.0f);  // still on the first island, at its edge nearest the target
  EXPECT_GT(end.x, -0.6f);

  NavMeshAgent* a = Agent({-5, 0, 0});
  ASSERT_TRUE(a->SetDestination({5, 0, 0}));
  EXPECT_TRUE(RunUntil(10.0f, [&] { return Arrived(*a); }));
  EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::Partial);
  const Vec3 stop = a->transform().position();
  EXPECT_LT(glm::distance(stop, end), a->stoppingDistance + 0.05f);
  engine_->StepFrames(60);
  EXPECT_LT(glm::distance(a->transform().position(), stop), 1e-3f);  // and stays there
}

TEST_F(Paths, PartialPathEndsAtTheReachablePointNearestTheTarget) {
  Bake(Islands());
  // Targets on the far island at angles: the nearest reachable point is on the near island's
  // edge (x = 0 less the agent radius) level with the target.
  const Vec3 targets[] = {{5, 0, 0}, {5, 0, 3.5f}, {4, 0, -4}, {7, 0, 2}};
  const float edge = -mesh().settings().agentRadius;
  for (const Vec3& target : targets) {
    SCOPED_TRACE(testing::Message() << "target z " << target.z);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, -2}, target, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    const Vec3 end = path.corners().back();
    EXPECT_NEAR(end.x, edge, 0.15f);
    EXPECT_NEAR(end.z, target.z, 0.15f);

    NavMeshAgent* a = Agent({-6, 0, -2});
    ASSERT_TRUE(a->SetDestination(target));
    // What a script reads through the agent's operations.
    auto call = [&](const char* op) { return a->Type().FindOperation(op)->call(a, {}); };
    EXPECT_EQ(call("PathPending"), true);
    EXPECT_TRUE(RunUntil(10.0f, [&] { return Arrived(*a); }));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_EQ(call("PathStatus"), "Partial");
    EXPECT_EQ(call("PathPending"), false);
    EXPECT_EQ(call("HasPath"), true);
    const Vec3 stop = a->transform().position();
    EXPECT_LT(glm::distance(Vec3(stop.x, 0, stop.z), Vec3(edge, 0, target.z)), a->stoppingDistance + 0.15f);
    GameObject::Destroy(a->gameObject());
    engine_->Step(1.0f / 60.0f);
  }
}

TEST_F(Paths, NearestWalkablePoint) {
  Bake(Shaft());
  struct Case {
    const char* what;
    Vec3 point;
    float distance;
    bool found;
    float y;
  };
  const Case cases[] = {
      {"over the floor", {5, 0.5f, 5}, 1.5f, true, 0.0f},
      {"over a shaft deeper than the distance", {0, 0.5f, 0}, 1.5f, false, 0},
      {"in the shaft, close to its bottom", {0, -9.0f, 0}, 1.5f, true, -10.0f},
      {"beside the floor, within reach", {10.8f, 0.0f, 5}, 1.5f, true, 0.0f},
      {"far above the floor", {5, 3.0f, 5}, 1.5f, false, 0},
      {"negative distance", {5, 0.0f, 5}, -1.0f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.point, c.distance, 1, hit), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      EXPECT_NEAR(hit.position.y, c.y, 0.1f);
      EXPECT_LE(hit.distance, c.distance);
      EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
      EXPECT_EQ(hit.mask, 1);
    }
  }
}

TEST_F(Paths, AreaMasksChooseWhichSurfacesCount) {
  NavMeshSourceGeometry g;
  Floor(g, 0, 0, 6, 6);           // area 0, mask 1
  Floor(g, 6, 0, 12, 6, 0.0f, 3);  // area 3, mask 8
  Bake(g);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({9, 0.2f, 3}, 1.0f, 8, hit));
  EXPECT_EQ(hit.mask, 8);
  EXPECT_FALSE(NavMesh::SamplePosition({9, 0.2f, 3}, 1.0f, 1, hit));
  EXPECT_TRUE(NavMesh::SamplePosition({9, 0.2f, 3}, 1.0f, NavMesh::AllAreas, hit));

  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 3}, {10, 0, 3}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  // Walking only area 0, the target is not even on a usable surface.
  EXPECT_FALSE(NavMesh::CalculatePath({2, 0, 3}, {10, 0, 3}, 1, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners().empty());
}

TEST_F(Paths, NoMeshOrAPointFarFromItIsInvalid) {
  NavMeshPath path;
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10.0f, NavMesh::AllAreas, hit));
  Bake(Islands());
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {-5, 20, 0}, NavMesh::AllAreas, path));
  EXPECT_FALSE(NavMesh::CalculatePath({-50, 0, 0}, {-5, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
}
