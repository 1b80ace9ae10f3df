// The result of baking a navigation mesh: tile cache layers plus what is needed to rebuild it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace engine {

/// Storable bake: the voxel layers of each tile. Turning them into Detour polygons is cheap, so
/// a cached bake loads in a fraction of the bake time, and obstacles re-run only that step.
struct NavMeshBakeData {
  NavMeshBuildSettings settings;  ///< resolved
  Vec3 origin{0, 0, 0};           ///< corner of tile (0, 0)
  int tilesX = 0;
  int tilesZ = 0;
  uint64_t inputHash = 0;
  /// One blob per layer, each starting with its dtTileCacheLayerHeader.
  std::vector<std::vector<unsigned char>> layers;

  std::string Serialize() const;
  /// Nothing when the bytes are not a bake of this format version, or fail its checksum.
  static std::optional<NavMeshBakeData> Deserialize(const std::string& bytes);
};

}  // namespace engine
