// Step cost of the engine's physics against raw Bullet stepping the same world in the same run:
// 500 boxes resting on a floor and 50 boxes bouncing around a closed arena.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kResting = 500;
constexpr int kMoving = 50;
constexpr float kBox = 0.5f;

/// One box of the scene, shared by both worlds so they hold the same things.
struct BoxSpec {
  Vec3 position;
  Vec3 size;
  bool dynamic;
  bool floats;       // gravity off
  Vec3 velocity;
  float bounciness;
  float friction;
};

std::vector<BoxSpec> Scenario() {
  std::vector<BoxSpec> s;
  // Floor and the arena (a closed 10 m box, 30 m away from the resting grid).
  s.push_back({{0, -0.5f, 0}, {120, 1, 120}, false, false, {}, 0, 0.5f});
  const Vec3 arena{40, 6, 0};
  const float half = 5;
  s.push_back({arena + Vec3(0, -half - 0.25f, 0), {2 * half, 0.5f, 2 * half}, false, false, {}, 1, 0});
  s.push_back({arena + Vec3(0, half + 0.25f, 0), {2 * half, 0.5f, 2 * half}, false, false, {}, 1, 0});
  s.push_back({arena + Vec3(-half - 0.25f, 0, 0), {0.5f, 2 * half, 2 * half}, false, false, {}, 1, 0});
  s.push_back({arena + Vec3(half + 0.25f, 0, 0), {0.5f, 2 * half, 2 * half}, false, false, {}, 1, 0});
  s.push_back({arena + Vec3(0, 0, -half - 0.25f), {2 * half, 2 * half, 0.5f}, false, false, {}, 1, 0});
  s.push_back({arena + Vec3(0, 0, half + 0.25f), {2 * half, 2 * half, 0.5f}, false, false, {}, 1, 0});
  // Resting boxes: a 25 x 20 grid, sitting exactly on the floor.
  for (int i = 0; i < kResting; ++i) {
    float x = -30 + (i % 25) * 1.5f, z = -20 + (i / 25) * 1.5f;
    s.push_back({{x, kBox / 2, z}, Vec3(kBox), true, false, {}, 0, 0.5f});
  }
  // Moving boxes: floating in the arena with fixed pseudo-random velocities.
  unsigned seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f * 2 - 1;
  };
  for (int i = 0; i < kMoving; ++i) {
    Vec3 p = arena + Vec3(-3.5f + (i % 5) * 1.75f, -3 + ((i / 5) % 5) * 1.5f, -2 + (i / 25) * 4.0f);
    s.push_back({p, Vec3(kBox), true, true, Vec3(next(), next(), next()) * 6.0f, 1, 0});
  }
  return s;
}

/// The scene through the engine: objects, BoxColliders, Rigidbodies.
struct EngineWorld {
  std::unique_ptr<Engine> engine;
  PhysicsWorld* physics = nullptr;
  EngineWorld() {
    engine = std::make_unique<Engine>();
    engine->scenes().CreateEmptyScene("Bench");
    int n = 0;
    for (const BoxSpec& b : Scenario()) {
      GameObject* o = GameObject::Create("Box" + std::to_string(n++));
      o->transform().SetPosition(b.position);
      auto* c = o->AddComponent<BoxCollider>();
      c->size = b.size;
      c->bounciness = b.bounciness;
      c->friction = b.friction;
      if (b.dynamic) {
        auto* r = o->AddComponent<Rigidbody>();
        r->useGravity = !b.floats;
        r->angularDrag = 0;
        r->SetVelocity(b.velocity);
      }
    }
    physics = &engine->GetModule<PhysicsWorld>();
    for (int i = 0; i < 150; ++i) physics->Step(kStep);  // the resting boxes fall asleep
  }
};

/// The same scene built straight on Bullet, configured as the engine configures it.
struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  RawWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    for (const BoxSpec& b : Scenario()) {
      btVector3 half(b.size.x / 2, b.size.y / 2, b.size.z / 2);
      auto shape = std::make_unique<btBoxShape>(half);
      shape->setMargin(std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.5f));
      btTransform pose(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z));
      if (b.dynamic) {
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0, 0);
        body->setFriction(b.friction);
        body->setRestitution(b.bounciness);
        if (b.floats) {
          body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
          body->setGravity(btVector3(0, 0, 0));
        }
        world.addRigidBody(body.get());
        body->setLinearVelocity(btVector3(b.velocity.x, b.velocity.y, b.velocity.z));
        objects.push_back(std::move(body));
      } else {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(pose);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setFriction(b.friction);
        o->setRestitution(b.bounciness);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
      }
      shapes.push_back(std::move(shape));
    }
    for (int i = 0; i < 150; ++i) world.stepSimulation(kStep, 0, kStep);
  }
  ~RawWorld() {
    for (auto& o : objects) {
      if (auto* b = btRigidBody::upcast(o.get())) world.removeRigidBody(b);
      else world.removeCollisionObject(o.get());
    }
  }
};

int Awake(btDynamicsWorld& w) {
  int n = 0;
  for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
    auto* b = btRigidBody::upcast(w.getCollisionObjectArray()[i]);
    if (b && !b->isStaticOrKinematicObject() && b->isActive()) ++n;
  }
  return n;
}

void BM_RawBullet(benchmark::State& state) {
  RawWorld raw;
  // The engine's contact call-backs are process-wide; the raw world runs without them.
  auto started = gContactStartedCallback;
  auto ended = gContactEndedCallback;
  gContactStartedCallback = nullptr;
  gContactEndedCallback = nullptr;
  for (auto _ : state) raw.world.stepSimulation(kStep, 0, kStep);
  gContactStartedCallback = started;
  gContactEndedCallback = ended;
  state.counters["awake"] = Awake(raw.world);
}

void BM_EnginePhysicsStep(benchmark::State& state) {
  EngineWorld w;
  for (auto _ : state) w.physics->Step(kStep);
  state.counters["awake"] = Awake(w.physics->bullet());
}

void BM_EngineFrame(benchmark::State& state) {
  EngineWorld w;
  // One 50 Hz frame of the whole loop: one fixed step plus every component's frame call-backs.
  for (auto _ : state) w.engine->Step(kStep);
  state.counters["awake"] = Awake(w.physics->bullet());
}

/// Both worlds stepped in turn inside one loop, each step timed on its own: the two see the same
/// machine load at the same moment, which keeps the ratio steady on a busy machine. The world
/// stepped first in an iteration runs some 7% slower (two raw worlds measured this way differ
/// by that much), so the order alternates from one iteration to the next.
void BM_Interleaved(benchmark::State& state) {
  EngineWorld w;
  RawWorld raw;
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  auto started = gContactStartedCallback;
  auto ended = gContactEndedCallback;
  auto stepEngine = [&] {
    auto t0 = Clock::now();
    w.physics->Step(kStep);
    engineSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
  };
  auto stepRaw = [&] {
    gContactStartedCallback = nullptr;
    gContactEndedCallback = nullptr;
    auto t0 = Clock::now();
    raw.world.stepSimulation(kStep, 0, kStep);
    rawSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    gContactStartedCallback = started;
    gContactEndedCallback = ended;
  };
  bool engineFirst = true;
  for (auto _ : state) {
    if (engineFirst) {
      stepEngine();
      stepRaw();
    } else {
      stepRaw();
      stepEngine();
    }
    engineFirst = !engineFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = engineSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  state.counters["awake"] = Awake(w.physics->bullet());
  state.counters["raw_awake"] = Awake(raw.world);
}

BENCHMARK(BM_Interleaved)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_RawBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_EnginePhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// Keeps each benchmark's time per step so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> perStep;
  std::map<std::string, double> interleaved;  // counters of the interleaved run (median if repeated)
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_name.function_name == "BM_Interleaved" &&
          (r.run_type == Run::RT_Iteration ? interleaved.empty() : r.aggregate_name == "median"))
        for (auto& [name, counter] : r.counters) interleaved[name] = counter.value;
      // With repetitions the median stands for the benchmark; a single run stands for itself.
      if (r.run_type == Run::RT_Iteration && !perStep.count(r.run_name.function_name))
        perStep[r.run_name.function_name] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        perStep[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Log::SetMinimumLevel(LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto find = [&](const std::string& prefix) {
    for (auto& [name, t] : reporter.perStep)
      if (name.rfind(prefix, 0) == 0) return t;
    return 0.0;
  };
  double raw = find("BM_RawBullet"), step = find("BM_EnginePhysicsStep"), frame = find("BM_EngineFrame");
  if (reporter.interleaved.count("ratio")) {
    auto& c = reporter.interleaved;
    std::printf("\ninterleaved, same loop: engine physics step %.2f us, raw Bullet %.2f us, ratio %.3f (overhead %+.1f%%)\n",
                c["engine_us"], c["raw_us"], c["ratio"], (c["ratio"] - 1) * 100);
  }
  if (raw > 0) {
    std::printf("\nraw Bullet step        %8.2f us\n", raw);
    if (step > 0) std::printf("engine physics step    %8.2f us  ratio %.3f (overhead %+.1f%%)\n", step, step / raw, (step / raw - 1) * 100);
    if (frame > 0) std::printf("engine frame (1 step)  %8.2f us  ratio %.3f (overhead %+.1f%%)\n", frame, frame / raw, (frame / raw - 1) * 100);
  }
  benchmark::Shutdown();
  return 0;
}
