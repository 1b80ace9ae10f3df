// The navigation service: the loaded scenes' navigation mesh, its agents and its obstacles.
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/SceneNavGeometry.h"

namespace engine {

// Keeps the current navigation mesh with the agents and obstacles registered on it, and drives
// them on each update. Activating a scene collects geometry for Build, which bakes it or loads a
// cached bake and hands the finished mesh to SetMesh. SetMesh raises the generation, carves the
// obstacles again and tells the agents. The lists hold plain pointers they do not own, so an entry
// must be removed before its object dies.
NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

std::filesystem::path NavigationWorld::cacheDirectory() const {
  return cacheDir_.empty() ? NavMeshBuilder::DefaultCacheDirectory() : cacheDir_;
}

bool NavigationWorld::Build(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings,
                            bool useCache, std::string* error) {
  const auto start = std::chrono::steady_clock::now();
  std::string why;
  bool fromCache = false;
  auto bake = useCache ? NavMeshBuilder::BakeCached(geometry, settings, cacheDirectory(), &fromCache, &why)
                       : NavMeshBuilder::Bake(geometry, settings, &why);
  std::unique_ptr<NavMesh> mesh = bake ? NavMesh::Create(bake, &why) : nullptr;
  // Either stage leaves its reason in `why`. Returning here keeps the previous mesh and its
  // generation in place.
  if (!mesh) {
    Log::Error(why);
    if (error) *error = why;
    return false;
  }
  lastFromCache_ = fromCache;
  SetMesh(std::move(mesh));
  lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return true;
}

void NavigationWorld::SetMesh(std::unique_ptr<NavMesh> mesh) {
  mesh_ = std::move(mesh);
  ++generation_;
  if (!mesh_) return;
  // The forced sync makes each obstacle drop its id from the old mesh before carving; agents hear
  // of the new mesh only after that and Update.
  for (NavMeshObstacle* o : obstacles_) o->Sync(*mesh_, true);
  mesh_->Update();
  for (NavMeshAgent* a : agents_) a->MeshReplaced(*mesh_, generation_);
}

void NavigationWorld::OnSceneActivated(Scene& scene) {
  if (!bakeOnSceneActivation) return;
  const Json& settingsBlock = scene.settings();
  const Json navigation = settingsBlock.is_object() && settingsBlock.contains("navigation") ? settingsBlock["navigation"] : Json();
  const std::string source = "scene " + scene.name();
  const NavMeshBuildSettings settings = NavMeshBuildSettings::FromJson(navigation, source);
  // Geometry comes from the loaded scenes together, while the settings come from the activated
  // scene alone.
  NavMeshSourceGeometry geometry = SceneNavGeometry::Collect(Engine::Current()->scenes().loadedScenes(), settings.layerMask);
  if (geometry.empty()) {
    // A menu or a comic has nothing to walk on; agents there simply wait.
    if (mesh_) SetMesh(nullptr);
    return;
  }
  if (!Build(geometry, settings, true)) Log::Error(source + ": no navigation mesh; agents will not move");
}

void NavigationWorld::OnUpdate(float dt) {
  if (!mesh_) return;
  // Obstacles go first so that their carving reaches the mesh before agents step on it; dt also
  // feeds their standing-still timer.
  for (NavMeshObstacle* o : obstacles_) o->Sync(*mesh_, false, dt);
  mesh_->Update();
  // A step calls no component code, so the list cannot change under the walk.
  for (NavMeshAgent* a : agents_) a->Step(dt, *mesh_, generation_);
}

void NavigationWorld::AddAgent(NavMeshAgent* agent) {
  // A second registration is ignored, otherwise the agent would step twice per update.
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationWorld::RemoveAgent(NavMeshAgent* agent) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavigationWorld::AddObstacle(NavMeshObstacle* obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
}

// Only forgets the pointer; OnDisable lifts the carving beforehand. The obstacle's destructor
// calls this again, which then finds nothing to erase.
void NavigationWorld::RemoveObstacle(NavMeshObstacle* obstacle) {
  obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), obstacle), obstacles_.end());
}

}  // namespace engine
