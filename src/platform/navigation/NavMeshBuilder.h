// Bakes a navigation mesh from walkable static geometry with Recast, and caches bakes by input.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/navigation/NavMeshBakeData.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSourceGeometry.h"

namespace engine {

/// Voxelises the triangles tile by tile, keeps the surfaces an agent of the settings' size can
/// stand on, and stores each tile's height layers (several storeys per tile) for Detour's tile
/// cache.
class NavMeshBuilder {
 public:
  /// Bakes without the cache. Null, with `error` filled, when the input has nothing to bake.
  static std::shared_ptr<const NavMeshBakeData> Bake(const NavMeshSourceGeometry& geometry,
                                                     const NavMeshBuildSettings& settings,
                                                     std::string* error = nullptr);

  /// Loads the bake of exactly this input from `cacheDir` when one is stored there, else bakes
  /// and stores it. `fromCache` tells which happened.
  static std::shared_ptr<const NavMeshBakeData> BakeCached(const NavMeshSourceGeometry& geometry,
                                                           const NavMeshBuildSettings& settings,
                                                           const std::filesystem::path& cacheDir,
                                                           bool* fromCache = nullptr,
                                                           std::string* error = nullptr);

  /// Key of a bake: the triangles, their areas, the resolved settings and the format version.
  static uint64_t InputHash(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings);

  /// File name of the cached bake for a key.
  static std::string CacheFileName(uint64_t hash);

  /// The data directory's "navmesh-cache" folder.
  static std::filesystem::path DefaultCacheDirectory();

  /// Bakes kept in a cache folder; the least recently used beyond these are deleted.
  static constexpr int kCachedBakes = 8;
  static void PruneCache(const std::filesystem::path& cacheDir);
};

}  // namespace engine
