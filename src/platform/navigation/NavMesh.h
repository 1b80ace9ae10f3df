// The walkable surface at run time: Detour mesh, tile cache for obstacles, and the queries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBakeData.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;
struct dtTileCacheAlloc;

namespace engine {

class NavMeshTileCompressor;

/// One navigation mesh built from a bake. Areas are 0..15; an area mask has bit k set for
/// area k (area 0, "Walkable", is mask 1). Obstacles carve the tiles they touch; the carving
/// is applied before the next query or agent step.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  using ObstacleId = uint32_t;

  /// Builds the Detour mesh from a bake. Null, with `error` filled, when the bake is unusable.
  static std::unique_ptr<NavMesh> Create(std::shared_ptr<const NavMeshBakeData> bake, std::string* error = nullptr);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // ------------------------------------------------------------ queries on the engine's mesh
  /// The walkable point nearest `point` within `maxDistance`, on an area of `areaMask`, on
  /// the current navigation world's mesh. False (and hit.hit false) when there is none.
  static bool SamplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit);
  /// Route from `source` to `target` on the current navigation world's mesh. True when a
  /// complete or partial route exists.
  static bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);

  // ------------------------------------------------------------ queries on this mesh
  bool FindNearestPoint(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit);
  bool FindPath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);

  // ------------------------------------------------------------ obstacles
  /// A box carved out of the surface (grow it by the agent radius first), turned by
  /// `yawRadians` about the vertical. 0 when it overlaps no tile, or when the tile cache has
  /// no room for another obstacle (then `full` is set).
  ObstacleId AddBoxObstacle(const Vec3& center, const Vec3& halfExtents, float yawRadians, bool* full = nullptr);
  /// An upright cylinder standing on `base`.
  ObstacleId AddCylinderObstacle(const Vec3& base, float radius, float height, bool* full = nullptr);
  void RemoveObstacle(ObstacleId id);
  /// Rebuilds every tile that obstacle changes touched.
  void Update();
  bool upToDate() const { return pendingChanges_ == 0; }
  /// Rises whenever tiles were rebuilt: corridors over old polygons must be checked.
  uint64_t revision() const { return revision_; }

  // ------------------------------------------------------------ for agents and benchmarks
  const NavMeshBuildSettings& settings() const { return bake_->settings; }
  const NavMeshBakeData& bake() const { return *bake_; }
  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* query() const { return query_; }
  /// Configures a filter that walks only the areas of `areaMask`.
  void SetupFilter(dtQueryFilter& filter, int areaMask) const;
  /// Half size of the box used to put a point onto the mesh.
  Vec3 QueryExtents() const;
  /// Right after a search that did not reach its goal: among the polygons the search reached,
  /// the one whose surface comes nearest `target`, with the route to it written over
  /// `polys`/`count` and that nearest point in `end`.
  void FinishPartialPath(const Vec3& target, uint32_t* polys, int& count, int maxPolys, float* end) const;
  /// Number of walkable polygons (diagnostics).
  int PolygonCount() const;
  /// Obstacle slots in use, removals not yet applied included (diagnostics).
  int ObstacleCount() const;

  static constexpr int kMaxPathPolys = 512;
  static constexpr int kMaxCorners = 256;

 private:
  NavMesh() = default;
  bool Build(std::string* error);
  /// Whether a box of world bounds overlaps a tile: the tile cache never finishes obstacles
  /// that touch none, and would keep their slots forever.
  bool TouchesTiles(const Vec3& min, const Vec3& max) const;

  std::shared_ptr<const NavMeshBakeData> bake_;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtTileCache* tileCache_ = nullptr;
  std::unique_ptr<dtTileCacheAlloc> alloc_;
  std::unique_ptr<NavMeshTileCompressor> compressor_;
  struct MeshProcess;
  std::unique_ptr<MeshProcess> process_;
  int pendingChanges_ = 0;
  uint64_t revision_ = 1;
  // Scratch space reused by every query.
  std::vector<uint32_t> polys_;
  std::vector<float> straight_;
};

}  // namespace engine
