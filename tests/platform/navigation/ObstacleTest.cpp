// Obstacles carved through the tile cache: rerouting, cutting off, reopening, following moves.
#include "NavTestFixture.h"
#include "NavTestLevels.h"
#include "platform/core/Transform.h"

using namespace engine;
using namespace engine::navtest;

namespace {

bool CornersAvoid(const NavMeshPath& path, const Vec3& center, const Vec3& half) {
  const auto& c = path.corners();
  for (size_t i = 1; i < c.size(); ++i)
    for (int s = 0; s <= 50; ++s) {
      const Vec3 p = glm::mix(c[i - 1], c[i], s / 50.0f);
      if (std::abs(p.x - center.x) < half.x && std::abs(p.z - center.z) < half.z) return false;
    }
  return true;
}

}  // namespace

class Obstacles : public NavFixture {
 protected:
  NavMeshObstacle* Obstacle(const Vec3& at, const Vec3& size) {
    GameObject* o = GameObject::Create("Obstacle" + std::to_string(++count_));
    o->transform().SetPosition(at);
    auto* ob = o->AddComponent<NavMeshObstacle>();
    ob->size = size;
    ob->SetEnabled(false);  // size is set after OnEnable carved the default box
    ob->SetEnabled(true);
    return ob;
  }
  NavMeshPath Path(const Vec3& from, const Vec3& to) {
    NavMeshPath p;
    NavMesh::CalculatePath(from, to, NavMesh::AllAreas, p);
    return p;
  }
  int count_ = 0;
};

TEST_F(Obstacles, CorridorObstacleReroutesOrCutsOffAndDisablingReopens) {
  Bake(TwoCorridors());
  const Vec3 from{3, 0, 5}, to{13, 0, 5};
  const NavMeshPath open = Path(from, to);
  ASSERT_EQ(open.status(), NavMeshPathStatus::Complete);
  EXPECT_LT(open.Length(), 11.0f);  // straight through the short corridor

  // Blocking the short corridor sends the path round the long one.
  NavMeshObstacle* shortBlock = Obstacle({8, 0.5f, 5}, {1, 1, 2.5f});
  const NavMeshPath around = Path(from, to);
  EXPECT_EQ(around.status(), NavMeshPathStatus::Complete);
  EXPECT_GT(around.Length(), 18.0f);
  EXPECT_TRUE(CornersAvoid(around, {8, 0, 5}, {0.5f, 0, 1.25f}));

  // Blocking both leaves only a partial path, ending in room A.
  NavMeshObstacle* longBlock = Obstacle({8, 0.5f, 13}, {1, 1, 2.5f});
  const NavMeshPath cut = Path(from, to);
  EXPECT_EQ(cut.status(), NavMeshPathStatus::Partial);
  EXPECT_LT(cut.corners().back().x, 8.0f);

  // Disabling them gives the corridors back.
  longBlock->SetEnabled(false);
  EXPECT_EQ(Path(from, to).status(), NavMeshPathStatus::Complete);
  shortBlock->gameObject()->SetActive(false);
  const NavMeshPath reopened = Path(from, to);
  EXPECT_EQ(reopened.status(), NavMeshPathStatus::Complete);
  EXPECT_NEAR(reopened.Length(), open.Length(), 0.05f);
}

TEST_F(Obstacles, ObstacleSwitchedOffAsTheMeshIsReplacedLeavesTheOthersCarved) {
  // Its id belonged to the old mesh; in the new one the same id is another obstacle's.
  Bake(TwoCorridors());
  GameObject* spare = GameObject::Create("Spare");
  spare->transform().SetPosition({2, 0.5f, 2});
  NavMeshObstacle* off = spare->AddComponent<NavMeshObstacle>();
  NavMeshObstacle* shortBlock = Obstacle({8, 0.5f, 5}, {1, 1, 2.5f});
  const Vec3 from{3, 0, 5}, to{13, 0, 5};
  ASSERT_GT(Path(from, to).Length(), 18.0f);

  off->carving = false;
  Bake(TwoCorridors());
  EXPECT_TRUE(shortBlock->isCarved());
  EXPECT_GT(Path(from, to).Length(), 18.0f);  // still round the long corridor
  EXPECT_EQ(mesh().ObstacleCount(), 1);
  engine_->Step(1.0f / 60.0f);
  EXPECT_FALSE(off->isCarved());
  EXPECT_GT(Path(from, to).Length(), 18.0f);
}

TEST_F(Obstacles, WalkingAgentGoesRoundAnObstacleThatAppearsAndFollowsItWhenMoved) {
  Bake(TwoCorridors());
  NavMeshAgent* a = Agent({3, 0, 5}, 3.0f, 0.2f);
  ASSERT_TRUE(a->SetDestination({13, 0, 5}));
  engine_->StepFrames(20);
  ASSERT_LT(a->transform().position().x, 6.0f);
  NavMeshObstacle* block = Obstacle({8, 0.5f, 5}, {1, 1, 2.5f});
  bool entered = false;
  float maxZ = 0;
  EXPECT_TRUE(RunUntil(20.0f, [&] {
    const Vec3 p = a->transform().position();
    entered |= std::abs(p.x - 8) < 0.5f && std::abs(p.z - 5) < 1.25f;
    maxZ = std::max(maxZ, p.z);
    return Arrived(*a);
  }));
  EXPECT_FALSE(entered);
  EXPECT_GT(maxZ, 11.5f);  // it took the long corridor

  // Moving the obstacle into the long corridor opens the short one again.
  block->transform().SetPosition({8, 0.5f, 13});
  engine_->Step(1.0f / 60.0f);
  EXPECT_NEAR(Path({3, 0, 5}, {13, 0, 5}).Length(), 10.0f, 0.6f);
  // Along the long corridor, the way now goes down and through the short one.
  const NavMeshPath detour = Path({3, 0, 13}, {13, 0, 13});
  EXPECT_EQ(detour.status(), NavMeshPathStatus::Complete);
  EXPECT_TRUE(CornersAvoid(detour, {8, 0, 13}, {0.5f, 0, 1.25f}));
  EXPECT_GT(detour.Length(), 14.0f);
}

TEST_F(Obstacles, CapsuleObstacleAroundTheSpot) {
  Bake(BlockRoom());
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPosition({5, 1, 0});
  auto* ob = player->AddComponent<NavMeshObstacle>();
  ob->shape = NavMeshObstacleShape::Capsule;
  ob->radius = 0.4f;
  ob->height = 2.0f;
  ob->SetEnabled(false);
  ob->SetEnabled(true);
  EXPECT_TRUE(ob->isCarved());
  NavMeshHit hit;
  // The player's spot is no longer walkable; a little way off it still is.
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, 0.3f, NavMesh::AllAreas, hit));
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 1.5f}, 0.3f, NavMesh::AllAreas, hit));
  ob->SetEnabled(false);
  EXPECT_FALSE(ob->isCarved());
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 0}, 0.3f, NavMesh::AllAreas, hit));
}

TEST_F(Obstacles, TurnedBoxCarvesAlongItsOwnAxes) {
  Bake(BlockRoom());
  // A 6 x 0.4 bar turned 45 degrees about the vertical: its long side runs from (-x, -z) to
  // (+x, +z) in the object's frame turned by the scene's yaw.
  GameObject* bar = GameObject::Create("Bar");
  bar->transform().SetPosition({5, 0.5f, 5});
  bar->transform().SetEulerAngles({0, 45, 0});
  auto* ob = bar->AddComponent<NavMeshObstacle>();
  ob->size = {0.4f, 1, 6};
  ob->SetEnabled(false);
  ob->SetEnabled(true);
  const Vec3 along = bar->transform().forward();  // the bar's long (local z) axis
  const Vec3 across = bar->transform().right();
  NavMeshHit hit;
  for (float d : {-2.5f, -1.5f, 1.5f, 2.5f}) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(5, 0, 5) + along * d, 0.2f, NavMesh::AllAreas, hit));
    EXPECT_TRUE(NavMesh::SamplePosition(Vec3(5, 0, 5) + across * d, 0.2f, NavMesh::AllAreas, hit));
  }
}

TEST_F(Obstacles, ChangesAreCarvedAtTheNextStepAndStationaryOnesWaitForStillness) {
  Bake(BlockRoom());
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetPosition({5, 0.5f, 5});
  auto* ob = crate->AddComponent<NavMeshObstacle>();  // a 1 m box, carved at once
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, 0.2f, NavMesh::AllAreas, hit));
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 6.5f}, 0.2f, NavMesh::AllAreas, hit));
  ob->size = {1, 1, 4};  // resized: carved again on the next navigation step
  engine_->Step(1.0f / 60.0f);
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 6.5f}, 0.2f, NavMesh::AllAreas, hit));

  // Walking it through the room re-carves it over and over without using up obstacle slots.
  for (int frame = 0; frame < 400; ++frame) {
    crate->transform().SetPosition({5.0f - (frame % 100) * 0.15f, 0.5f, 5});
    engine_->Step(1.0f / 60.0f);
  }
  EXPECT_TRUE(ob->isCarved());
  EXPECT_EQ(mesh().ObstacleCount(), 1);
  crate->transform().SetPosition({5, 0.5f, 5});
  engine_->Step(1.0f / 60.0f);

  // Lifted above the agent's head it no longer cuts the floor.
  crate->transform().SetPosition({5, 3.0f, 5});
  engine_->Step(1.0f / 60.0f);
  EXPECT_FALSE(ob->isCarved());
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, 0.2f, NavMesh::AllAreas, hit));
  crate->transform().SetPosition({5, 0.5f, 5});
  engine_->Step(1.0f / 60.0f);
  EXPECT_TRUE(ob->isCarved());

  // Carried about, a stationary-only obstacle gives its place back and carves where it is set down.
  ob->carveOnlyStationary = true;
  ob->carvingTimeToStationary = 0.5f;
  for (int frame = 0; frame < 30; ++frame) {
    crate->transform().SetPosition({5.0f - frame * 0.1f, 0.5f, 5});
    engine_->Step(1.0f / 60.0f);
  }
  EXPECT_FALSE(ob->isCarved());
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, 0.2f, NavMesh::AllAreas, hit));
  engine_->StepSeconds(0.3f);
  EXPECT_FALSE(ob->isCarved());
  engine_->StepSeconds(0.3f);
  EXPECT_TRUE(ob->isCarved());
  EXPECT_FALSE(NavMesh::SamplePosition({2.1f, 0, 5}, 0.2f, NavMesh::AllAreas, hit));
}
