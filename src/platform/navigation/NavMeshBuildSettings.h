// The agent size and voxel resolution a navigation mesh is baked with (a scene's "navigation" settings).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Json.h"

namespace engine {

/// One agent size per mesh: every agent walks the surface eroded by `agentRadius`.
struct NavMeshBuildSettings {
  float agentRadius = 0.3f;    ///< metres kept clear of walls
  float agentHeight = 1.6f;    ///< clearance needed under ceilings
  float agentClimb = 0.35f;    ///< highest step walked up
  float agentMaxSlope = 45.0f; ///< steepest walkable slope, degrees
  float cellSize = 0.0f;       ///< horizontal voxel size; 0 picks one from the radius
  float cellHeight = 0.0f;     ///< vertical voxel size; 0 picks one from the climb
  int tileSize = 48;           ///< cells per tile side (tiles are rebuilt when obstacles change)
  int maxObstacles = 256;
  uint32_t layerMask = 0xFFFFFFFFu;  ///< layers whose static colliders take part (doors may be left out)

  /// Reads a scene's "navigation" block; bad values are logged against `source` and replaced
  /// by the defaults above.
  static NavMeshBuildSettings FromJson(const Json& navigation, const std::string& source);

  /// The settings with cellSize and cellHeight resolved and everything clamped to sane ranges.
  NavMeshBuildSettings Resolved() const;
};

}  // namespace engine
