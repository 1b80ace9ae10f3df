// The navigation service: the loaded scenes' navigation mesh, its agents and its obstacles.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSourceGeometry.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

/// Reached through Engine::GetModule<NavigationWorld>(). When a scene becomes active, bakes
/// (or loads from the bake cache) the mesh of the loaded scenes' static geometry with the
/// scene's "navigation" settings. Each frame, after the components' Update, it applies
/// obstacle changes and moves every agent, in the order they were enabled.
class NavigationWorld : public EngineModule {
 public:
  NavigationWorld();
  ~NavigationWorld() override;

  /// The current mesh, or null before any bake.
  NavMesh* mesh() const { return mesh_.get(); }
  /// Rises each time the mesh is replaced.
  uint64_t meshGeneration() const { return generation_; }

  /// Bakes `geometry` (through the bake cache unless `useCache` is false) and makes it the
  /// current mesh. On failure logs and returns false; the old mesh stays.
  bool Build(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings, bool useCache = true,
             std::string* error = nullptr);
  /// Makes an already built mesh current (null removes it).
  void SetMesh(std::unique_ptr<NavMesh> mesh);
  /// Whether the last Build found its bake in the cache.
  bool lastBuildFromCache() const { return lastFromCache_; }
  /// Seconds the last Build took (bake or cache load plus Detour set-up).
  double lastBuildSeconds() const { return lastBuildSeconds_; }

  /// Where bakes are cached (the data directory's "navmesh-cache" unless set).
  std::filesystem::path cacheDirectory() const;
  void SetCacheDirectory(const std::filesystem::path& dir) { cacheDir_ = dir; }

  /// Bake the loaded scenes' static geometry whenever a scene is activated (on by default).
  bool bakeOnSceneActivation = true;

  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

  // EngineModule
  void OnUpdate(float dt) override;
  void OnSceneActivated(Scene& scene) override;
  int Priority() const override { return 20; }

  // Called by the components.
  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  void AddObstacle(NavMeshObstacle* obstacle);
  void RemoveObstacle(NavMeshObstacle* obstacle);

 private:
  std::unique_ptr<NavMesh> mesh_;
  uint64_t generation_ = 0;
  std::vector<NavMeshAgent*> agents_;
  std::vector<NavMeshObstacle*> obstacles_;
  std::filesystem::path cacheDir_;
  bool lastFromCache_ = false;
  double lastBuildSeconds_ = 0.0;
};

}  // namespace engine
