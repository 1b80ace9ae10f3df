// Rigid bodies on real Bullet through the engine loop: resting, continuous detection, contact
// begin, transforms in both directions, the layer matrix, constraints, springs and scene fields.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SpringJoint.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::physicstest;

using Bodies = PhysicsTest;

TEST_F(Bodies, DroppedBoxComesToRestOnTheFloorAndBothHearTheContactOnce) {
  GameObject* floor = Floor();
  GameObject* box = Box("Box", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  auto* boxLog = box->AddComponent<Recorder>();
  auto* floorLog = floor->AddComponent<Recorder>();
  auto* body = box->GetComponent<Rigidbody>();

  ASSERT_TRUE(RunUntil(6.0f, [&] { return body->IsSleeping(); })) << "never settled";
  const Vec3 p = box->transform().position();
  EXPECT_NEAR(p.y, 0.25f, 0.03f);
  EXPECT_NEAR(p.x, 0.0f, 0.01f);
  EXPECT_NEAR(p.z, 0.0f, 0.01f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  EXPECT_NEAR(std::abs(glm::dot(box->transform().rotation(), Quat(1, 0, 0, 0))), 1.0f, 1e-3f);

  // One begin each, naming the other object, with the contact normal pointing at the receiver.
  EXPECT_EQ(boxLog->begins, 1);
  EXPECT_EQ(floorLog->begins, 1);
  EXPECT_EQ(boxLog->log.front(), "begin:Floor");
  EXPECT_EQ(floorLog->log.front(), "begin:Box");
  ASSERT_FALSE(boxLog->lastCollision.contacts.empty());
  EXPECT_GT(boxLog->lastCollision.contacts[0].normal.y, 0.9f);
  EXPECT_LT(floorLog->lastCollision.contacts[0].normal.y, -0.9f);
  // The floor met the falling box at about sqrt(2 g h).
  EXPECT_NEAR(boxLog->lastCollision.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.75f), 0.6f);
  EXPECT_EQ(floorLog->lastCollision.rigidbody, body);

  // Resting on: still asleep a while later and no more begins.
  Run(1.0f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(boxLog->begins, 1);
}

struct FastBodyCase {
  CollisionDetection mode;
  bool stopsOnFloor;
  friend void PrintTo(const FastBodyCase& c, std::ostream* os) {
    *os << (c.mode == CollisionDetection::Continuous ? "Continuous" : "Discrete");
  }
};

class FastBodies : public PhysicsTest, public ::testing::WithParamInterface<FastBodyCase> {};

TEST_P(FastBodies, ThrownSmallBodyAgainstAThinFloor) {
  Box("Floor", {0, -0.01f, 0}, {10, 0.02f, 10});
  GameObject* pebble = Box("Pebble", {0, 1, 0}, {0.05f, 0.05f, 0.05f}, 0.1f);
  auto* body = pebble->GetComponent<Rigidbody>();
  body->collisionDetection = GetParam().mode;
  body->SetVelocity({0, -100, 0});
  Run(1.0f);
  const float y = pebble->transform().position().y;
  if (GetParam().stopsOnFloor) {
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 0.2f);
  } else {
    EXPECT_LT(y, -1.0f);  // this is what continuous detection is for
  }
}

INSTANTIATE_TEST_SUITE_P(Detection, FastBodies,
                         ::testing::Values(FastBodyCase{CollisionDetection::Continuous, true},
                                           FastBodyCase{CollisionDetection::Discrete, false}));

TEST_F(Bodies, MovedStaticAndKinematicObjectsMoveTheirBodies) {
  Floor();
  GameObject* shelf = Box("Shelf", {0, 2, 0}, {1, 0.1f, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), shelf);
  shelf->transform().SetPosition({5, 2, 0});
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Floor");
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), shelf);
  EXPECT_NEAR(hit.point.y, 2.05f, 1e-3f);

  // A kinematic pusher driven through MovePosition shoves a resting crate along.
  GameObject* crate = Box("Crate", {0, 0.5f, 3}, {1, 1, 1}, 2.0f);
  GameObject* pusher = Box("Pusher", {-2, 0.5f, 3}, {1, 1, 1}, 1.0f);
  auto* kinematic = pusher->GetComponent<Rigidbody>();
  kinematic->isKinematic = true;
  Run(1.0f);
  for (int i = 0; i < 90; ++i) {
    kinematic->MovePosition(pusher->transform().position() + Vec3(0.03f, 0, 0));
    engine_->Step(1.0f / 60.0f);
  }
  EXPECT_NEAR(pusher->transform().position().x, -2 + 90 * 0.03f, 1e-3f);
  EXPECT_GT(crate->transform().position().x, 0.4f);
  EXPECT_GE(crate->transform().position().x - pusher->transform().position().x, 0.95f);
}

TEST_F(Bodies, LayersTheMatrixKeepsApartPassThroughEachOther) {
  const int ground = 8, ghosts = 9;
  ProjectSettings::SetLayersCollide(ground, ghosts, false);
  GameObject* floor = Floor();
  floor->SetLayer(ground);
  GameObject* ghost = Box("Ghost", {-1, 1, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  ghost->SetLayer(ghosts);
  GameObject* solid = Box("Solid", {1, 1, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  Run(1.5f);
  ProjectSettings::SetLayersCollide(ground, ghosts, true);
  EXPECT_LT(ghost->transform().position().y, -2.0f);
  EXPECT_NEAR(solid->transform().position().y, 0.25f, 0.03f);
}

TEST_F(Bodies, BodyWhoseOnlyColliderTurnsTriggerWhileItsOtherFieldsChangeFallsThrough) {
  // The collider's switch takes the body's shape away until the body is rebuilt; a layer or a
  // setting changed in the same frame must not reach for the shape in between.
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant == 0 ? "layer" : "drag");
    GameObject* floor = Floor();
    GameObject* item = Box("Item", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    auto* log = item->AddComponent<Recorder>();
    auto* body = item->GetComponent<Rigidbody>();
    body->collisionDetection = CollisionDetection::Continuous;
    Run(0.5f);
    ASSERT_NEAR(item->transform().position().y, 0.25f, 0.03f);

    item->GetComponent<BoxCollider>()->isTrigger = true;
    if (variant == 0) item->SetLayer(3);
    else body->drag = 0.2f;
    Run(1.0f);
    EXPECT_LT(item->transform().position().y, -1.0f);
    EXPECT_EQ(log->enters, 1);  // it passed through the floor as a trigger
    GameObject::Destroy(item);
    GameObject::Destroy(floor);
    Run(0.1f);
  }
}

TEST_F(Bodies, ScalingABodyAtRunTimeScalesItsShape) {
  // A crate grown to twice its size stands on the floor at its new half height; a kinematic
  // board shrunk to half its length no longer stops a ray beyond its new end.
  Floor();
  GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  GameObject* board = Box("Board", {4, 1, 0}, {2, 0.1f, 2}, 1.0f);
  board->GetComponent<Rigidbody>()->isKinematic = true;
  ASSERT_TRUE(RunUntil(6.0f, [&] { return crate->GetComponent<Rigidbody>()->IsSleeping(); }));
  ASSERT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
  ASSERT_TRUE(Physics::Raycast({4.8f, 3, 0}, {0, -1, 0}, 2.5f, Physics::kAllLayers, nullptr));

  crate->transform().SetLocalScale({2, 2, 2});
  board->transform().SetLocalScale({0.5f, 1, 0.5f});
  Run(1.5f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 0.03f);
  EXPECT_FALSE(Physics::Raycast({4.8f, 3, 0}, {0, -1, 0}, 2.5f, Physics::kAllLayers, nullptr));
}

TEST_F(Bodies, ColliderTakenOutOfABodyOrPutIntoOneChangesBodies) {
  // A key lying in a drawer is part of the drawer's body; taken into the hand it is found
  // there, not where the drawer held it. Put back into a box, it moves with the box.
  GameObject* drawer = Box("Drawer", {0, 1, 0}, {0.4f, 0.1f, 0.4f}, 1.0f);
  drawer->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* key = Box("Key", {0.5f, 1, 0}, {0.2f, 0.1f, 0.2f});
  key->transform().SetParent(&drawer->transform(), true);
  GameObject* hand = GameObject::Create("Hand");
  hand->transform().SetPosition({5, 1, 0});
  Run(0.1f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  ASSERT_EQ(hit.gameObject(), key);

  key->transform().SetParent(&hand->transform(), false);
  key->transform().SetLocalPosition({0, 0, 0});
  Run(0.1f);
  EXPECT_FALSE(Physics::Raycast({0.5f, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  ASSERT_TRUE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), key);
  EXPECT_EQ(hit.rigidbody, nullptr);

  GameObject* crate = Box("Crate", {-5, 1, 0}, {0.4f, 0.4f, 0.4f}, 1.0f);
  crate->GetComponent<Rigidbody>()->isKinematic = true;
  Run(0.1f);
  key->transform().SetParent(&crate->transform(), false);
  key->transform().SetLocalPosition({0, 0.5f, 0});
  Run(0.1f);
  crate->transform().SetPosition({-8, 1, 0});
  Run(0.1f);
  ASSERT_TRUE(Physics::Raycast({-8, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), key);
  EXPECT_EQ(hit.rigidbody, crate->GetComponent<Rigidbody>());
  EXPECT_FALSE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
}

TEST_F(Bodies, LayersKeptApartWhileTheyTouchLetGoAndJoinedAgainMeet) {
  // The matrix changed at run time acts on things already touching: the crate resting on the
  // floor drops through it, the one inside the pool leaves it; joined again, both meet again.
  const int ground = 10, ghosts = 11;
  GameObject* floor = Floor();
  floor->SetLayer(ground);
  GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  crate->SetLayer(ghosts);
  GameObject* pool = Trigger("Pool", {5, 0.5f, 0}, {2, 1, 2});
  pool->SetLayer(ground);
  auto* poolLog = pool->AddComponent<Recorder>();
  GameObject* sitter = Box("Sitter", {5, 0.5f, 0}, {0.4f, 0.4f, 0.4f}, 1.0f);
  sitter->SetLayer(ghosts);
  sitter->GetComponent<Rigidbody>()->isKinematic = true;
  ASSERT_TRUE(RunUntil(6.0f, [&] { return crate->GetComponent<Rigidbody>()->IsSleeping(); }));
  ASSERT_EQ(poolLog->enters, 1);

  ProjectSettings::SetLayersCollide(ground, ghosts, false);
  Run(0.5f);
  EXPECT_LT(crate->transform().position().y, -0.3f);
  EXPECT_EQ(poolLog->exits, 1);
  crate->transform().SetPosition({0, 0.25f, 0});
  crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  ProjectSettings::SetLayersCollide(ground, ghosts, true);
  Run(0.5f);
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(poolLog->enters, 2);
}

TEST_F(Bodies, ConstraintsGravityAndVelocities) {
  GameObject* o = Box("Puck", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  auto* b = o->GetComponent<Rigidbody>();
  b->useGravity = false;
  b->freezePosition = {true, false, false};
  b->SetFreezeRotation(true);
  b->SetVelocity({3, 0, 2});
  b->SetAngularVelocity({0, 5, 0});
  Run(1.0f);
  const Vec3 p = o->transform().position();
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-3f);
  EXPECT_NEAR(p.z, 2.0f, 0.1f);
  EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), Quat(1, 0, 0, 0))), 1.0f, 1e-4f);

  // Gravity back on and the freeze lifted: it falls and drifts.
  b->SetUseGravity(true);
  b->freezePosition = {false, false, false};
  b->SetVelocity({1, 0, 0});
  Run(0.5f);
  EXPECT_LT(o->transform().position().y, 0.0f);
  EXPECT_GT(o->transform().position().x, 0.3f);
}

TEST_F(Bodies, BodyRebuiltInFlightIsStillWrittenBack) {
  // Only bodies Bullet moved are copied out: a body rebuilt while it falls (its mass written,
  // a part added) must still be among them, and its fields must say so when it falls asleep.
  Floor();
  GameObject* box = Box("Box", {0, 4, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  auto* body = box->GetComponent<Rigidbody>();
  Run(0.25f);
  const float afterFirst = box->transform().position().y;
  EXPECT_LT(afterFirst, 3.8f);

  SetField(body, "mass", 3.0f);
  Run(0.25f);
  const float afterMass = box->transform().position().y;
  EXPECT_LT(afterMass, afterFirst - 0.5f);
  EXPECT_LT(body->velocity().y, -3.0f);
  EXPECT_EQ(VecOf(GetField(body, "velocity")), body->velocity());

  GameObject* lid = GameObject::Create("Lid");
  lid->transform().SetParent(&box->transform(), false);
  lid->transform().SetLocalPosition({0, 0.3f, 0});
  lid->AddComponent<BoxCollider>()->size = {0.5f, 0.1f, 0.5f};
  Run(0.1f);
  EXPECT_LT(box->transform().position().y, afterMass - 0.2f);

  ASSERT_TRUE(RunUntil(6.0f, [&] { return body->IsSleeping(); })) << "never settled";
  EXPECT_NEAR(box->transform().position().y, 0.25f, 0.03f);
  EXPECT_LT(glm::length(VecOf(GetField(body, "velocity"))), 0.05f);
}

TEST_F(Bodies, SpringHoldsABodyBelowItsAnchor) {
  GameObject* weight = Box("Weight", {1, 4, 0}, {0.2f, 0.2f, 0.2f}, 1.0f);
  weight->GetComponent<Rigidbody>()->drag = 0.5f;
  auto* spring = weight->AddComponent<SpringJoint>();
  spring->autoConfigureConnectedAnchor = false;
  spring->connectedAnchor = {0, 5, 0};
  spring->spring = 100;
  spring->damper = 2;
  Run(8.0f);
  const Vec3 p = weight->transform().position();
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_NEAR(spring->currentDistance(), 9.81f / 100.0f, 0.03f);
  EXPECT_LT(p.y, 5.0f);
}

TEST_F(Bodies, SceneFieldsBuildBodiesOnAMeshFloor) {
  const char* scene = R"({
    "objects": [
      {"name": "Ground", "components": [{"type": "MeshCollider",
         "boxes": [{"center": [0, -0.1, 0], "size": [10, 0.2, 10]}]}]},
      {"name": "Ramp", "position": [20, 0, 0], "components": [{"type": "MeshCollider",
         "vertices": [[0, 0, 0], [0, 0, 4], [4, 0, 4]], "triangles": [0, 1, 2, 1]}]},
      {"name": "Crate", "position": [0, 2, 0], "components": [
         {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]},
         {"type": "Rigidbody", "mass": 3, "collisionDetection": "Continuous",
          "freezeRotation": [true, true, true], "velocity": [0, -20, 0]}]},
      {"name": "Ball", "position": [1, 1, 0], "components": [
         {"type": "SphereCollider", "radius": 0.25, "center": [0, 0.5, 0]},
         {"type": "Rigidbody", "mass": 0.5}]},
      {"name": "Feather", "position": [-2, 1, 0], "components": [
         {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "Rigidbody", "mass": 0}]}
    ]
  })";
  test::LogCapture log;
  auto& errors = log.errors;
  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Fields", scene, &error)) << error;
  Scene* s = engine_->scenes().activeScene();
  GameObject* crate = s->FindRoot("Crate");
  GameObject* ball = s->FindRoot("Ball");
  ASSERT_TRUE(crate && ball);
  auto* body = crate->GetComponent<Rigidbody>();
  EXPECT_EQ(body->mass, 3.0f);
  EXPECT_EQ(body->collisionDetection, CollisionDetection::Continuous);
  Run(3.0f);
  log.Stop();
  // A massless simulated body is reported, by object and field, and falls with a safe mass; so
  // is the ramp's loose index, its triangle kept.
  ASSERT_EQ(errors.size(), 2u);
  std::sort(errors.begin(), errors.end());
  EXPECT_NE(errors[0].find("Ramp"), std::string::npos);
  EXPECT_NE(errors[0].find("'triangles'"), std::string::npos);
  EXPECT_NE(errors[1].find("Feather"), std::string::npos);
  EXPECT_NE(errors[1].find("'mass'"), std::string::npos);
  EXPECT_NEAR(s->FindRoot("Feather")->transform().position().y, 0.1f, 0.03f);
  EXPECT_NEAR(crate->transform().position().y, 0.2f, 0.03f);
  // The ball's sphere sits half a metre above its origin.
  EXPECT_NEAR(ball->transform().position().y, -0.25f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({21, 1, 3}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Ramp");
  EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST_F(Bodies, ItemHeldKinematicInTheHandIsThrownAndLands) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<Recorder>();
  GameObject* hand = GameObject::Create("Hand");
  hand->transform().SetPosition({0, 1.5f, 0});
  GameObject* item = Box("Item", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0.5f);
  auto* body = item->GetComponent<Rigidbody>();
  body->isKinematic = true;
  item->transform().SetParent(&hand->transform(), false);
  item->transform().SetLocalPosition({0.3f, 0, 0.5f});

  // Carried around: it follows the hand and does not fall.
  for (int i = 0; i < 30; ++i) {
    hand->transform().SetPosition({0.05f * i, 1.5f, 0});
    engine_->Step(1.0f / 60.0f);
  }
  EXPECT_NEAR(item->transform().position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(item->transform().position().x, 0.05f * 29 + 0.3f, 1e-4f);

  // Let go and thrown forward.
  item->transform().SetParent(nullptr, true);
  body->SetKinematic(false);
  body->SetVelocity({0, 2, 6});
  ASSERT_TRUE(RunUntil(3.0f, [&] { return floorLog->begins > 0; }));
  EXPECT_EQ(floorLog->log.front(), "begin:Item");
  EXPECT_GT(item->transform().position().z, 2.0f);
  EXPECT_LT(floorLog->lastCollision.relativeVelocity.y, -0.5f);  // it came down onto the floor

  // Without its body the collider stays behind as static level geometry.
  GameObject::Destroy(body);
  Run(0.5f);
  const Vec3 resting = item->transform().position();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(resting + Vec3(0, 2, 0), {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), item);
  Run(0.5f);
  EXPECT_EQ(item->transform().position(), resting);
}

TEST_F(Bodies, VelocityFieldsReadTheLiveBodyAndAWriteActsAtOnce) {
  Floor();
  // A box sliding to rest on the floor, and a ball falling freely.
  GameObject* slider = Box("Slider", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  auto* slide = slider->GetComponent<Rigidbody>();
  slide->SetVelocity({3, 0, 0});
  GameObject* ball = Box("Ball", {5, 20, 0}, {0.3f, 0.3f, 0.3f}, 1.0f);
  auto* fall = ball->GetComponent<Rigidbody>();
  SetField(fall, "velocity", Json::array({0, 1, 0}));  // the scene's starting value
  Run(0.5f);
  EXPECT_NEAR(VecOf(GetField(fall, "velocity")).y, 1.0f - 9.81f * 0.5f, 0.1f);
  EXPECT_EQ(VecOf(GetField(fall, "velocity")), fall->velocity());
  ASSERT_TRUE(RunUntil(6.0f, [&] { return slide->IsSleeping(); }));
  EXPECT_GT(slider->transform().position().x, 0.2f);
  EXPECT_LT(glm::length(VecOf(GetField(slide, "velocity"))), 0.05f);

  // Written while it sleeps: the body wakes and moves on the next step.
  SetField(slide, "velocity", Json::array({0, 4, 0}));
  engine_->Step(1.0f / 60.0f);
  EXPECT_FALSE(slide->IsSleeping());
  EXPECT_GT(slide->velocity().y, 3.5f);
  EXPECT_GT(slider->transform().position().y, 0.27f);

  // Angular velocity alike: spun about the vertical, it turns.
  ASSERT_TRUE(RunUntil(6.0f, [&] { return slide->IsSleeping(); }));
  const Quat before = slider->transform().rotation();
  SetField(slide, "angularVelocity", Json::array({0, 6, 0}));
  engine_->Step(1.0f / 60.0f);
  EXPECT_GT(slide->angularVelocity().y, 5.0f);
  EXPECT_NEAR(VecOf(GetField(slide, "angularVelocity")).y, slide->angularVelocity().y, 1e-4f);
  EXPECT_GT(math::AngleDegrees(before * math::Forward, slider->transform().rotation() * math::Forward), 3.0f);
}
