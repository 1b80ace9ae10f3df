// Navigation costs: baking a two-storey house, one path across it through the engine beside the
// same query on raw Detour, and a frame of twenty agents walking at once.
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "../tests/platform/navigation/NavTestLevels.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"

using namespace engine;

namespace {

// From the first ground-floor room to the far upper room: through doorways, up the stairs and
// back along the upper floor.
const Vec3 kFrom{3, 0, 3};
const Vec3 kTo{21, 3, 13};

// Built on the first call and kept for the rest of the process, so later calls cost next to
// nothing.
const NavMeshSourceGeometry& HouseGeometry() {
  static const NavMeshSourceGeometry g = navtest::House();
  return g;
}

// Baked once with default settings and shared by the path, agent and obstacle benchmarks. The data
// is const, so each can create its own mesh from the same bake.
std::shared_ptr<const NavMeshBakeData> HouseBake() {
  static const auto bake = NavMeshBuilder::Bake(HouseGeometry(), {});
  return bake;
}

void BM_BakeTwoStoreyHouse(benchmark::State& state) {
  size_t layers = 0;
  for (auto _ : state) {
    auto bake = NavMeshBuilder::Bake(HouseGeometry(), {});
    layers = bake->layers.size();
    benchmark::DoNotOptimize(bake);
  }
  state.counters["triangles"] = static_cast<double>(HouseGeometry().triangleCount());
  state.counters["layers"] = static_cast<double>(layers);
}
BENCHMARK(BM_BakeTwoStoreyHouse)->Unit(benchmark::kMillisecond);

void BM_LoadTwoStoreyHouseFromBakeCache(benchmark::State& state) {
  // main points the data directory at a folder named after this process, so a bake left by an
  // earlier run is not picked up.
  const auto dir = DataDirectory::Path() / "bench-navmesh-cache";
  NavMeshBuilder::BakeCached(HouseGeometry(), {}, dir);  // make sure it is stored
  bool fromCache = false;
  for (auto _ : state) {
    auto bake = NavMeshBuilder::BakeCached(HouseGeometry(), {}, dir, &fromCache);
    // Creating the mesh is timed with the read, so the figure covers everything from the stored
    // bake to a mesh ready for queries.
    auto mesh = NavMesh::Create(bake);
    benchmark::DoNotOptimize(mesh);
  }
  // Holds the answer of the last iteration; a miss there would mean a full bake had been timed as
  // a load.
  if (!fromCache) state.SkipWithError("the bake was not found in the cache");
}
BENCHMARK(BM_LoadTwoStoreyHouseFromBakeCache)->Unit(benchmark::kMillisecond);

void BM_PathAcrossHouse_Engine(benchmark::State& state) {
  Engine engine;
  NavigationWorld& world = engine.GetModule<NavigationWorld>();
  // Switched off because the mesh is set by hand from HouseBake, not baked from a scene.
  world.bakeOnSceneActivation = false;
  world.SetMesh(NavMesh::Create(HouseBake()));
  NavMeshPath path;
  for (auto _ : state) {
    NavMesh::CalculatePath(kFrom, kTo, NavMesh::AllAreas, path);
    benchmark::DoNotOptimize(path.corners().data());
  }
  // A partial path would stop short and make the time meaningless beside the raw query.
  if (path.status() != NavMeshPathStatus::Complete) state.SkipWithError("no complete path across the house");
  state.counters["corners"] = static_cast<double>(path.corners().size());
  state.counters["length_m"] = path.Length();
}
BENCHMARK(BM_PathAcrossHouse_Engine);

void BM_PathAcrossHouse_RawDetour(benchmark::State& state) {
  // The same four Detour calls the engine makes, with nothing around them.
  auto mesh = NavMesh::Create(HouseBake());
  // Borrowed from the mesh: nothing here frees it, and the mesh must stay in scope until the loop
  // ends.
  dtNavMeshQuery* q = mesh->query();
  dtQueryFilter filter;
  // Detour lets a polygon through when it shares a bit with the include flags and none with the
  // exclude flags, so this accepts every polygon with a flag set, to match AllAreas on the engine
  // side.
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);
  const Vec3 ext = mesh->QueryExtents();
  dtPolyRef polys[NavMesh::kMaxPathPolys];
  float straight[NavMesh::kMaxCorners * 3];
  int corners = 0;
  for (auto _ : state) {
    // Zero is Detour's null reference, so a search that finds no polygon does not leave the
    // previous iteration's result behind.
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    // Detour takes points as three consecutive floats, hence the address of x. The search returns
    // both the nearest polygon and the point snapped onto it, and the later calls use that point.
    q->findNearestPoly(&kFrom.x, &ext.x, &filter, &startRef, startPt);
    q->findNearestPoly(&kTo.x, &ext.x, &filter, &endRef, endPt);
    int n = 0;
    // Gives a corridor of polygons, not a line; findStraightPath then pulls it tight into corner
    // points. The two null arguments there are the corner flags and polygon references, which are
    // not wanted.
    q->findPath(startRef, endRef, startPt, endPt, &filter, polys, &n, NavMesh::kMaxPathPolys);
    q->findStraightPath(startPt, endPt, polys, n, straight, nullptr, nullptr, &corners, NavMesh::kMaxCorners);
    benchmark::DoNotOptimize(straight);
  }
  // Should be read beside the engine benchmark's count: equal corners suggest that both solved the
  // same path.
  state.counters["corners"] = corners;
}
BENCHMARK(BM_PathAcrossHouse_RawDetour);

void BM_FrameOfTwentyAgents(benchmark::State& state) {
  Engine engine;
  NavigationWorld& world = engine.GetModule<NavigationWorld>();
  world.bakeOnSceneActivation = false;
  engine.scenes().CreateEmptyScene("Bench");
  world.SetMesh(NavMesh::Create(HouseBake()));
  // Spots in every room of both storeys; each agent walks from spot to spot.
  std::vector<Vec3> spots;
  // Four x positions (1, 7, 13, 19), two z positions (6.5, 14.5) and two heights (0, 3) make 16
  // spots.
  for (int storey = 0; storey < 2; ++storey)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j) spots.push_back({i * 6.0f + 1.0f, storey * 3.0f, j * 8.0f + 6.5f});
  std::vector<NavMeshAgent*> agents;
  std::vector<size_t> next;
  for (int k = 0; k < 20; ++k) {
    GameObject* o = GameObject::Create("Agent" + std::to_string(k));
    // With 20 agents on 16 spots, agents 16 to 19 start on top of agents 0 to 3.
    o->transform().SetPosition(spots[k % spots.size()]);
    auto* a = o->AddComponent<NavMeshAgent>();
    a->speed = 2.0f + 0.1f * k;
    a->stoppingDistance = 0.3f;
    agents.push_back(a);
    // Agent 0 heads for spot 3, agent 5 for spot 38 % 16 = 6. With 16 spots 7k + 3 never lands on
    // the agent's own starting spot, so everyone has somewhere to walk at once.
    next.push_back((k * 7 + 3) % spots.size());
    a->SetDestination(spots[next.back()]);
  }
  // A full step before the timing lets the new agents start up; the loop then updates the
  // navigation world alone.
  engine.Step(1.0f / 60.0f);
  int arrivals = 0;
  std::vector<int> arrivalsOf(agents.size(), 0);
  for (auto _ : state) {
    world.OnUpdate(1.0f / 60.0f);
    for (size_t k = 0; k < agents.size(); ++k) {
      NavMeshAgent* a = agents[k];
      // While a path is pending the remaining distance does not yet speak for the new destination,
      // so it is not taken as an arrival.
      if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance) {
        // Steps of 5 share no factor with 16, so an agent visits every spot before it repeats one:
        // 3, 8, 13, 2 and so on.
        next[k] = (next[k] + 5) % spots.size();
        a->SetDestination(spots[next[k]]);
        ++arrivals;
        ++arrivalsOf[k];
      }
    }
  }
  state.counters["agents"] = static_cast<double>(agents.size());
  state.counters["arrivals"] = arrivals;
  // Agents that never got anywhere would make the frame look cheaper than it is.
  state.counters["never_arrived"] = static_cast<double>(std::count(arrivalsOf.begin(), arrivalsOf.end(), 0));
}
BENCHMARK(BM_FrameOfTwentyAgents)->Unit(benchmark::kMicrosecond);

void BM_MoveCarvedObstacle(benchmark::State& state) {
  // The player as an obstacle, walking through the hall: each step past the threshold lifts the
  // old carving and carves anew, rebuilding the tiles touched.
  Engine engine;
  NavigationWorld& world = engine.GetModule<NavigationWorld>();
  world.bakeOnSceneActivation = false;
  engine.scenes().CreateEmptyScene("Bench");
  world.SetMesh(NavMesh::Create(HouseBake()));
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPosition({2, 1, 6});
  auto* ob = player->AddComponent<NavMeshObstacle>();
  ob->shape = NavMeshObstacleShape::Capsule;
  ob->radius = 0.3f;
  ob->height = 1.8f;
  // The first carving is done here, outside the timing.
  world.OnUpdate(1.0f / 60.0f);
  int step = 0;
  for (auto _ : state) {
    // Walks from x = 2 to 19.85 in 120 steps of 0.15 and then jumps back to the start; the jump is
    // timed like any other step.
    player->transform().SetPosition({2.0f + 0.15f * (step++ % 120), 1, 6});
    world.OnUpdate(1.0f / 60.0f);
  }
  if (!ob->isCarved()) state.SkipWithError("the obstacle is not carved");
}
BENCHMARK(BM_MoveCarvedObstacle)->Unit(benchmark::kMicrosecond);

/// Prints as usual and keeps each benchmark's time per iteration for the ratio at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Failed runs and aggregates such as means are left out. Repetitions share a name, so the last
    // one wins.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN because the ratio needs the recorded times. The data
// directory must be set before the benchmarks run, since the cache benchmark reads it, and the
// folder is removed only after they have finished.
int main(int argc, char** argv) {
  const auto dir = std::filesystem::temp_directory_path() / ("vigilia-bench-nav-" + std::to_string(::getpid()));
  DataDirectory::SetPath(dir);
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto engineIt = reporter.times.find("BM_PathAcrossHouse_Engine");
  const auto rawIt = reporter.times.find("BM_PathAcrossHouse_RawDetour");
  // A command-line filter can leave out either benchmark, and then no ratio is printed. Both
  // report in the same default unit, so the units cancel: 2.1 against 2.0 prints 1.050.
  if (engineIt != reporter.times.end() && rawIt != reporter.times.end() && rawIt->second > 0)
    std::printf("path across the house: engine / raw Detour = %.3f (aim: at most 1.10)\n",
                engineIt->second / rawIt->second);
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
