// Bakes a navigation mesh from walkable static geometry with Recast, and caches bakes by input.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/navigation/NavMeshBakeData.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSourceGeometry.h"
#include "platform/physics/StaticGeometry.h"

namespace engine {

/// Voxelises the triangles tile by tile, keeps the surfaces an agent of the settings' size can
/// stand on, and stores each tile's height layers (several storeys per tile) for Detour's tile
/// cache.
class NavMeshBuilder {
 public:
  /// Geometry the bake takes: coordinates within this many metres of the origin.
  static constexpr float kMaxCoordinate = kMaxStaticCoordinate;
  /// The voxel grid a bake may ask for: columns across the bounds (cell size by cell size), and
  /// cells up the bounds' height (the most a Recast span can hold).
  static constexpr double kMaxColumns = 16.0 * 1024 * 1024;
  static constexpr double kMaxRows = 8191;

  /// False, with `error` naming the setting and its value, when a setting is not a finite number
  /// in its range, a coordinate is beyond kMaxCoordinate, or the grid over the geometry's bounds
  /// would be larger than the limits above.
  static bool CheckInput(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& resolved,
                         std::string* error);

  /// Bakes without the cache. Null, with `error` filled, when the input has nothing to bake or
  /// fails CheckInput.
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
