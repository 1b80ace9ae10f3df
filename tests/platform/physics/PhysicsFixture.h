// A fresh engine with an empty scene, helpers that build boxes and bodies, and a component that
// records the physics call-backs it receives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/RunUntil.h"

namespace engine::physicstest {

/// Counts trigger and contact call-backs and remembers who they came from.
class Recorder : public Component {
  VG_COMPONENT(Recorder, Component)
 public:
  static void Reflect(TypeBuilder<Recorder>& t);
  int enters = 0, stays = 0, exits = 0, begins = 0;
  std::vector<std::string> log;  // "enter:Other", "exit:Other", "begin:Other"
  Collision lastCollision;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& c) override;
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::firstPerson() = FirstPersonInput{};
    engine_ = std::make_unique<Engine>();
    engine_->scenes().CreateEmptyScene("Physics");
  }
  void TearDown() override {
    engine_.reset();
    Input::firstPerson() = FirstPersonInput{};
  }

  PhysicsWorld& world() { return engine_->GetModule<PhysicsWorld>(); }

  /// A box collider on a new object; `mass` > 0 adds a simulated Rigidbody.
  GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size, float mass = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->size = size;
    if (mass > 0) o->AddComponent<Rigidbody>()->mass = mass;
    return o;
  }
  /// A floor slab whose top is at y = 0.
  GameObject* Floor(float half = 10, float thickness = 0.2f) {
    return Box("Floor", {0, -thickness / 2, 0}, {2 * half, thickness, 2 * half});
  }
  GameObject* Trigger(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject* o = Box(name, position, size);
    o->GetComponent<BoxCollider>()->isTrigger = true;
    return o;
  }

  /// A field read and written through the class's table, as a scene file or a script does.
  static Json GetField(Component* c, const char* name) {
    return c->Type().FindField(name)->write(c, NullContext::Instance());
  }
  static void SetField(Component* c, const char* name, const Json& value) {
    c->Type().FindField(name)->read(c, value, NullContext::Instance());
  }
  static Vec3 VecOf(const Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

  void Run(float seconds) { engine_->StepSeconds(seconds, 1.0f / 60.0f); }
  template <class F>
  bool RunUntil(float seconds, F done) {
    return test::RunUntil(*engine_, seconds, done);
  }

  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::physicstest
