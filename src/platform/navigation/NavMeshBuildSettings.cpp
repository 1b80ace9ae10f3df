// The agent size and voxel resolution a navigation mesh is baked with.
#include "platform/navigation/NavMeshBuildSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Reads a scene's navigation settings and works out the ones left open. FromJson starts from the
// defaults and lets ReadPositive replace a float only when its key holds a finite number within
// the given range; a missing key is passed over in silence and a bad value is logged, the default
// staying in both cases. Resolved then fills in voxel sizes of 0 and clamps the tile size and
// obstacle count.
void ReadPositive(const Json& block, const char* key, float lo, float hi, float& out,
                  const std::string& source) {
  auto it = block.find(key);
  if (it == block.end()) return;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
      it->get<double>() > hi) {
    Log::Error(source + ": settings.navigation." + key + ": expected a number from " +
               std::to_string(lo) + " to " + std::to_string(hi) + ", keeping " + std::to_string(out));
    return;
  }
  out = it->get<float>();
}

}  // namespace

NavMeshBuildSettings NavMeshBuildSettings::FromJson(const Json& navigation, const std::string& source) {
  NavMeshBuildSettings s;
  if (navigation.is_null()) return s;
  if (!navigation.is_object()) {
    Log::Error(source + ": settings.navigation: expected an object, using the default agent");
    return s;
  }
  ReadPositive(navigation, "agentRadius", 0.01f, 10.0f, s.agentRadius, source);
  ReadPositive(navigation, "agentHeight", 0.05f, 20.0f, s.agentHeight, source);
  ReadPositive(navigation, "agentClimb", 0.0f, 10.0f, s.agentClimb, source);
  ReadPositive(navigation, "agentMaxSlope", 0.0f, 89.0f, s.agentMaxSlope, source);
  // A cell size of 0 is let through, as Resolved() takes it for automatic.
  ReadPositive(navigation, "cellSize", 0.0f, 2.0f, s.cellSize, source);
  ReadPositive(navigation, "cellHeight", 0.0f, 2.0f, s.cellHeight, source);
  float tile = static_cast<float>(s.tileSize);
  ReadPositive(navigation, "tileSize", 8.0f, 128.0f, tile, source);
  // Fractions are cut off: 48.7 becomes 48 cells.
  s.tileSize = static_cast<int>(tile);
  if (auto it = navigation.find("layerMask"); it != navigation.end()) {
    if (it->is_number_unsigned() && it->get<unsigned long long>() <= 0xFFFFFFFFull)
      s.layerMask = static_cast<uint32_t>(it->get<unsigned long long>());
    else
      Log::Error(source + ": settings.navigation.layerMask: expected a whole number from 0 to 4294967295, using every layer");
  }
  return s;
}

NavMeshBuildSettings NavMeshBuildSettings::Resolved() const {
  NavMeshBuildSettings s = *this;
  // A third of the radius keeps corridors as narrow as two radii open after erosion while
  // leaving the voxel count of a house small.
  if (s.cellSize <= 0.0f) s.cellSize = std::clamp(s.agentRadius / 3.0f, 0.05f, 0.3f);
  // Depends on cellSize, so it has to come second: a radius of 0.3 gives cells of 0.1 and a cell
  // height of 0.05. Sizes above 0 are kept as they are.
  if (s.cellHeight <= 0.0f) s.cellHeight = std::clamp(s.cellSize * 0.5f, 0.02f, 0.2f);
  s.tileSize = std::clamp(s.tileSize, 8, 128);
  s.maxObstacles = std::clamp(s.maxObstacles, 1, 4096);
  return s;
}

}  // namespace engine
