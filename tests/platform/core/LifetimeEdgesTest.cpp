// Destruction and unloading when call-backs change the hierarchy under the engine's feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace engine;
using test::Calls;
using test::Recorder;

namespace {

/// Runs the given functions from its call-backs.
class Hook : public Component {
 public:
  std::function<void(Hook&)> onDisable, onDestroy;
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

}  // namespace

TEST(LifetimeEdges, ChildDetachedAfterItsParentIsDestroyedStillGoes) {
  Engine engine;
  Scene& scene = engine.scenes().CreateEmptyScene("Room");
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->label = "child";
  Ref<GameObject> rc(child);
  GameObject::Destroy(parent);
  child->transform().SetParent(nullptr);  // taken out in the same frame
  Calls().clear();
  engine.Step(0.01f);
  EXPECT_FALSE(rc) << "the child was marked for destruction and must not stay behind";
  EXPECT_TRUE(scene.roots().empty());
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "child:OnDestroy"), 1);
}

TEST(LifetimeEdges, ChildMovedOutDuringItsParentsOnDestroyLeavesNoDanglingEntry) {
  Engine engine;
  Scene& scene = engine.scenes().CreateEmptyScene("Room");
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  GameObject* loose = GameObject::Create("Loose");
  child->transform().SetParent(&parent->transform());
  loose->transform().SetParent(&parent->transform());
  auto* hook = parent->AddComponent(std::make_unique<Hook>());
  Transform* childT = &child->transform();
  Transform* looseT = &loose->transform();
  Transform* keeperT = &keeper->transform();
  static_cast<Hook*>(hook)->onDestroy = [childT, looseT, keeperT](Hook&) {
    childT->SetParent(nullptr);       // to the root of the same scene
    looseT->SetParent(keeperT);       // under an object that stays
  };
  GameObject::Destroy(parent);
  engine.Step(0.01f);
  // Both were part of the destroyed tree: they go, and nothing still points at them.
  ASSERT_EQ(scene.roots().size(), 1u);
  EXPECT_EQ(scene.roots()[0], keeper);
  EXPECT_EQ(keeper->transform().childCount(), 0u);
  EXPECT_EQ(scene.objectCount(), 1u);
}

TEST(LifetimeEdges, ObjectsSpawnedWhileASceneUnloadsGoWithIt) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Old");
  size_t before = Object::LiveCount();
  GameObject* o = GameObject::Create("Spawner");
  auto* hook = static_cast<Hook*>(o->AddComponent(std::make_unique<Hook>()));
  // Enough new objects to make the scene's list grow while it is being walked.
  auto spawn = [](Hook&) {
    for (int i = 0; i < 64; ++i) GameObject::Create("Debris")->AddComponent<Recorder>()->label = "debris";
  };
  hook->onDisable = spawn;
  hook->onDestroy = spawn;
  Calls().clear();
  engine.scenes().CreateEmptyScene("New");
  EXPECT_EQ(engine.scenes().activeScene()->objectCount(), 0u);
  // Every spawned recorder was hidden and told it is going, once.
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "debris:OnDisable"), 128);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "debris:OnDestroy"), 128);
  EXPECT_EQ(Object::LiveCount(), before);
  EXPECT_EQ(engine.liveComponentCount(), 0u);
}
