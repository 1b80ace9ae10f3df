// Changes that reach Bullet without the body moving itself: objects moved through a parent,
// a trigger carried by a simulated body, fields written in code or through the field table
// while the bodies around sleep, and a copy of a body whose fields are its own.
#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace engine::physicstest;

namespace {

bool Overlaps(const Vec3& at, const Collider* c) {
  auto found = Physics::OverlapSphere(at, 0.05f, Physics::kAllLayers, QueryTriggers::Collide);
  return std::find(found.begin(), found.end(), c) != found.end();
}

}  // namespace

using Changes = PhysicsTest;

TEST_F(Changes, CollidersMovedThroughAParentFollowIt) {
  Floor();
  // A plain parent carries a static shelf: moving the parent is the shelf's only change.
  GameObject* cart = GameObject::Create("Cart");
  GameObject* shelf = Box("Shelf", {0, 2, 0}, {1, 0.1f, 1});
  shelf->transform().SetParent(&cart->transform());
  Run(0.1f);
  cart->transform().SetPosition({5, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), shelf);

  // A simulated body carries a trigger on a child: Bullet moves the body, and the trigger must
  // follow the body's transform.
  GameObject* carrier = Box("Carrier", {-4, 3, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  GameObject* aura = Trigger("Aura", {-4, 3, 0}, {0.3f, 0.3f, 0.3f});
  aura->transform().SetParent(&carrier->transform());
  auto* auraCollider = aura->GetComponent<BoxCollider>();
  Run(0.1f);
  ASSERT_TRUE(Overlaps({-4, 3 - 0.5f * 9.81f * 0.01f, 0}, auraCollider));
  Run(1.5f);
  ASSERT_NEAR(carrier->transform().position().y, 0.25f, 0.03f);
  EXPECT_TRUE(Overlaps(aura->transform().position(), auraCollider));
  EXPECT_FALSE(Overlaps({-4, 3, 0}, auraCollider));
}

/// How a field is written: in code, or through the class's table as a scene file or a script
/// does.
enum class WriteBy { Code, Table };

class FieldWrites : public PhysicsTest, public ::testing::WithParamInterface<WriteBy> {
 protected:
  void SetKinematic(Rigidbody* b, bool on) {
    if (GetParam() == WriteBy::Code) b->isKinematic = on;
    else SetField(b, "isKinematic", on);
  }
  void SetTrigger(BoxCollider* c, bool on) {
    if (GetParam() == WriteBy::Code) c->isTrigger = on;
    else SetField(c, "isTrigger", on);
  }
};

INSTANTIATE_TEST_SUITE_P(Physics, FieldWrites, ::testing::Values(WriteBy::Code, WriteBy::Table),
                         [](const auto& p) { return p.param == WriteBy::Code ? "Code" : "Table"; });

TEST_P(FieldWrites, SleepingBodyMadeKinematicHoldsWhereItIsPutAndFallsWhenSimulatedAgain) {
  Floor();
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
  auto* body = crate->GetComponent<Rigidbody>();
  ASSERT_TRUE(RunUntil(5.0f, [&] { return body->IsSleeping(); }));

  SetKinematic(body, true);
  crate->transform().SetPosition({0, 2.5f, 0});
  Run(1.0f);
  EXPECT_NEAR(crate->transform().position().y, 2.5f, 1e-4f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), crate);
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);

  SetKinematic(body, false);
  Run(2.0f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_P(FieldWrites, FloorTurnedTriggerUnderSleepingBoxesLetsThemFall) {
  GameObject* floor = Floor();
  GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
  auto* body = crate->GetComponent<Rigidbody>();
  ASSERT_TRUE(RunUntil(5.0f, [&] { return body->IsSleeping(); }));

  SetTrigger(floor->GetComponent<BoxCollider>(), true);
  Run(1.0f);
  EXPECT_LT(crate->transform().position().y, -2.0f);
}

TEST_F(Changes, CopyOfABodyKeepsFieldsOfItsOwn) {
  Floor();
  GameObject* original = Box("Original", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  original->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* copy = GameObject::Instantiate(original);
  copy->transform().SetPosition({2, 2, 0});
  Run(0.5f);
  EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-4f);

  copy->GetComponent<Rigidbody>()->isKinematic = false;
  Run(1.5f);
  EXPECT_NEAR(copy->transform().position().y, 0.25f, 0.03f);
  EXPECT_NEAR(original->transform().position().y, 2.0f, 1e-4f);
  EXPECT_TRUE(original->GetComponent<Rigidbody>()->isKinematic);
}
