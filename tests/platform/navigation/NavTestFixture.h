// A fresh engine with an empty scene, a private data directory and helpers to bake and walk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "support/RunUntil.h"
#include "support/ScratchPaths.h"

namespace engine::navtest {

// Gives each navigation test its own engine, which starts without a mesh. A test calls Bake first,
// then queries paths or places agents and steps frames through RunUntil, usually with Arrived as
// the condition.
class NavFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = test::UniqueTestPath("vigilia-nav");
    std::filesystem::remove_all(dataDir_);
    DataDirectory::SetPath(dataDir_);
    engine_ = std::make_unique<Engine>();
    // Turned off before the scene is created, so activating it bakes nothing and the mesh comes
    // from Bake alone.
    world().bakeOnSceneActivation = false;
    engine_->scenes().CreateEmptyScene("Navigation");
  }
  void TearDown() override {
    // The engine goes first, so its shutdown still finds the data directory in place.
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  NavigationWorld& world() { return engine_->GetModule<NavigationWorld>(); }
  // Dereferences without a check, so call it only after a successful Bake.
  NavMesh& mesh() { return *world().mesh(); }

  void Bake(const NavMeshSourceGeometry& g, const NavMeshBuildSettings& s = {}) {
    std::string error;
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(world().Build(g, s, false, &error)) << error;
  }

  NavMeshAgent* Agent(const Vec3& at, float speed = 3.0f, float stopping = 0.2f) {
    GameObject* o = GameObject::Create("Agent" + std::to_string(++agents_));
    o->transform().SetPosition(at);
    auto* a = o->AddComponent<NavMeshAgent>();
    a->speed = speed;
    a->acceleration = 12.0f;
    a->angularSpeed = 360.0f;
    a->stoppingDistance = stopping;
    return a;
  }

  static bool Arrived(const NavMeshAgent& a) {
    // A partial path counts as arrival too, once the agent nears that path's end.
    return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance;
  }

  /// Steps 60 Hz frames until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool RunUntil(float seconds, F done) {
    return test::RunUntil(*engine_, seconds, done);
  }

  std::unique_ptr<Engine> engine_;
  std::filesystem::path dataDir_;
  int agents_ = 0;
};

}  // namespace engine::navtest
