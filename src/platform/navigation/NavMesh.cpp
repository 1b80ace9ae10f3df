// The walkable surface at run time: Detour mesh, tile cache for obstacles, and the queries.
#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshTileCompressor.h"
#include "platform/navigation/NavigationWorld.h"

namespace engine {

// Polygon references are kept in uint32_t buffers such as polys_, which are handed to Detour as
// dtPolyRef arrays.
static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "Detour built with 64-bit polygon references");

/// Gives each polygon made by the tile cache its engine area and the flag Detour filters on
/// (a polygon with no flags is never walked).
struct NavMesh::MeshProcess : public dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      // Bake areas are engine area + 1; Recast's own "walkable" mark means area 0.
      unsigned char a = polyAreas[i];
      // A baked byte of 3 becomes area 2 with flag 4; the tile cache's walkable mark and 0 both
      // become area 0.
      int area = (a == DT_TILECACHE_WALKABLE_AREA || a == 0) ? 0 : a - 1;
      // Polygon flags have 16 bits, one per area, so an area past 15 falls back to area 0.
      if (area >= 16) area = 0;
      polyAreas[i] = static_cast<unsigned char>(area);
      polyFlags[i] = static_cast<unsigned short>(1u << area);
    }
  }
};

namespace {

// Smallest power of two not below v: 5 gives 8, and 0 gives 1.
unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Whole part of the base-2 logarithm: 8 gives 3, and 0 gives 0.
unsigned Log2(unsigned v) {
  unsigned r = 0;
  while ((1u << (r + 1)) <= v) ++r;
  return r;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Create(std::shared_ptr<const NavMeshBakeData> bake, std::string* error) {
  if (!bake || bake->layers.empty()) {
    if (error) *error = "navigation mesh: the bake is empty";
    return nullptr;
  }
  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->bake_ = std::move(bake);
  // On failure the unique_ptr destroys the half-built mesh, and the destructor frees whatever
  // Build had allocated.
  if (!mesh->Build(error)) return nullptr;
  return mesh;
}

// The tile cache is freed while its allocator, compressor and mesh process still exist, since
// members are destroyed after this body. The Detour free functions accept null, which a failed
// Build can leave behind.
NavMesh::~NavMesh() {
  dtFreeTileCache(tileCache_);
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// Sets up the tile cache, the Detour mesh and the query, then stores every compressed layer, and
// only then builds mesh tiles, because a tile is built from all the layers at its grid position.
bool NavMesh::Build(std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = "navigation mesh: " + what;
    return false;
  };
  const NavMeshBakeData& b = *bake_;
  const NavMeshBuildSettings& s = b.settings;
  const unsigned layerCount = static_cast<unsigned>(b.layers.size());

  alloc_ = std::make_unique<dtTileCacheAlloc>();
  compressor_ = std::make_unique<NavMeshTileCompressor>();
  process_ = std::make_unique<MeshProcess>();

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, &b.origin.x);
  tcp.cs = s.cellSize;
  tcp.ch = s.cellHeight;
  tcp.width = s.tileSize;
  tcp.height = s.tileSize;
  tcp.walkableHeight = s.agentHeight;
  tcp.walkableRadius = s.agentRadius;
  tcp.walkableClimb = s.agentClimb;
  tcp.maxSimplificationError = 1.3f;
  // Leaves room for twice the baked layers, rounded up: 5 layers give 10, then 16 slots.
  tcp.maxTiles = static_cast<int>(NextPow2(layerCount * 2));
  tcp.maxObstacles = s.maxObstacles;
  tileCache_ = dtAllocTileCache();
  if (!tileCache_ || dtStatusFailed(tileCache_->init(&tcp, alloc_.get(), compressor_.get(), process_.get())))
    return fail("could not set up the tile cache");

  // Polygon references hold tile and polygon bits in 22 bits (the rest is the salt).
  const unsigned tileBits = std::min(14u, Log2(NextPow2(std::max(1u, layerCount))));
  dtNavMeshParams params{};
  dtVcopy(params.orig, &b.origin.x);
  // Origin and tile size match the tile cache, so a tile coordinate names the same ground in both.
  // A tile of 48 cells of 0.2 is 9.6 wide.
  params.tileWidth = s.tileSize * s.cellSize;
  params.tileHeight = s.tileSize * s.cellSize;
  // Tiles and polygons share the 22 bits: 20 layers round up to 32 tiles, which takes 5 bits and
  // leaves 17, or 131072 polygons per tile.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  mesh_ = dtAllocNavMesh();
  if (!mesh_ || dtStatusFailed(mesh_->init(&params))) return fail("could not set up the Detour mesh");
  query_ = dtAllocNavMeshQuery();
  // The node limit bounds one search. A search that runs out of nodes returns its best route so
  // far, which FindPath handles as partial.
  if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) return fail("could not set up the mesh query");

  std::set<std::pair<int, int>> tiles;
  for (const auto& layer : b.layers) {
    // The cache takes ownership of this copy through DT_COMPRESSEDTILE_FREE_DATA, so it must come
    // from dtAlloc, and the shared bake stays untouched.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
    if (!data) return fail("out of memory");
    std::memcpy(data, layer.data(), layer.size());
    dtCompressedTileRef ref = 0;
    if (dtStatusFailed(tileCache_->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
      // A failed addTile has not taken the buffer, so it is still ours to free.
      dtFree(data);
      return fail("a stored tile layer is damaged");
    }
    dtTileCacheLayerHeader header;
    std::memcpy(&header, layer.data(), sizeof(header));
    // Layers stacked at one grid position share tx and ty; the set makes each position build once.
    tiles.insert({header.tx, header.ty});
  }
  for (const auto& [tx, ty] : tiles)
    if (dtStatusFailed(tileCache_->buildNavMeshTilesAt(tx, ty, mesh_)))
      return fail("could not build tile " + std::to_string(tx) + "," + std::to_string(ty));
  // Sized once here, because queries pass these buffers to Detour as raw arrays with the same
  // limits. A corner takes three floats.
  polys_.resize(kMaxPathPolys);
  straight_.resize(kMaxCorners * 3);
  return true;
}

void NavMesh::SetupFilter(dtQueryFilter& filter, int areaMask) const {
  // Bit k of the mask matches the flag MeshProcess gave area k: mask 5 walks areas 0 and 2, and
  // AllAreas (-1) becomes 0xffff.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
}

Vec3 NavMesh::QueryExtents() const {
  const NavMeshBuildSettings& s = settings();
  // At least half a unit sideways: radius 0.2 gives 0.5, radius 0.4 gives 0.8.
  const float horizontal = std::max(0.5f, s.agentRadius * 2.0f);
  return {horizontal, s.agentHeight, horizontal};
}

int NavMesh::PolygonCount() const {
  int count = 0;
  // The const pointer selects Detour's public getTile; the non-const overload is private.
  const dtNavMesh* m = mesh_;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* tile = m->getTile(i);
    // Unused tile slots have no header.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

int NavMesh::ObstacleCount() const {
  int count = 0;
  for (int i = 0; i < tileCache_->getObstacleCount(); ++i)
    if (tileCache_->getObstacle(i)->state != DT_OBSTACLE_EMPTY) ++count;
  return count;
}

// Applies waiting obstacle changes, lets Detour search a box around the point, then checks the
// true distance. On failure `hit` keeps its cleared value.
bool NavMesh::FindNearestPoint(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
  hit = NavMeshHit{};
  // Written as a negation so that NaN is refused along with negative distances.
  if (!(maxDistance >= 0.0f)) return false;
  Update();
  dtQueryFilter filter;
  SetupFilter(filter, areaMask);
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&point.x, ext, &filter, &ref, nearest)) || !ref) return false;
  const Vec3 p(nearest[0], nearest[1], nearest[2]);
  const float d = glm::distance(p, point);
  // The box reaches further at its corners than maxDistance: with a limit of 1, a point offset by
  // 0.9 on both x and z is about 1.27 away and is refused.
  if (d > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // The reference has just come from the query with no tile change since, so the unchecked lookup
  // is enough.
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  hit.position = p;
  hit.distance = d;
  hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

// Puts both ends onto the mesh, searches for a chain of polygons between them, then pulls that
// chain tight into corners. The path is cleared first, so each early return leaves it Invalid and
// empty.
bool NavMesh::FindPath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
  path.corners_.clear();
  path.status_ = NavMeshPathStatus::Invalid;
  Update();
  dtQueryFilter filter;
  SetupFilter(filter, areaMask);
  const Vec3 ext = QueryExtents();
  dtPolyRef startRef = 0, endRef = 0;
  float startPt[3], endPt[3];
  // The statuses are not needed: a search that finds nothing leaves the reference at 0, which is
  // tested below.
  query_->findNearestPoly(&source.x, &ext.x, &filter, &startRef, startPt);
  query_->findNearestPoly(&target.x, &ext.x, &filter, &endRef, endPt);
  if (!startRef || !endRef) return false;

  int polyCount = 0;
  const dtStatus st = query_->findPath(startRef, endRef, startPt, endPt, &filter, polys_.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(st) || polyCount == 0) return false;
  // Detour reports success even when the goal was out of reach; the route then ends on another
  // polygon.
  const bool partial = polys_[polyCount - 1] != endRef;
  // The goal is passed as a Vec3 copy because the call overwrites endPt while still measuring
  // against the goal.
  if (partial) FinishPartialPath(Vec3(endPt[0], endPt[1], endPt[2]), polys_.data(), polyCount, kMaxPathPolys, endPt);

  int cornerCount = 0;
  query_->findStraightPath(startPt, endPt, polys_.data(), polyCount, straight_.data(), nullptr, nullptr,
                           &cornerCount, kMaxCorners);
  path.corners_.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i)
    path.corners_.emplace_back(straight_[i * 3], straight_[i * 3 + 1], straight_[i * 3 + 2]);
  path.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

// Scans the nodes of the last search for the polygon nearest the target, then rebuilds the route
// by following parent links. It must run before the query is used for another search, which would
// reset the node pool.
void NavMesh::FinishPartialPath(const Vec3& target, uint32_t* polys, int& count, int maxPolys, float* end) const {
  // The search ends its partial route at the polygon whose entry point came nearest the goal,
  // which on a long edge can lie a metre from the polygon that holds the nearest point. Every
  // polygon the search reached is in its node pool, each with its way back to the start.
  const dtNodePool* pool = query_->getNodePool();
  const dtNode* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  float point[3];
  // Node indices start at 1; index 0 means no node, which also ends the parent walks below.
  for (int i = 1; i <= pool->getNodeCount(); ++i) {
    const dtNode* node = pool->getNodeAtIdx(static_cast<unsigned>(i));
    if (!node || !(node->flags & (DT_NODE_OPEN | DT_NODE_CLOSED))) continue;
    if (dtStatusFailed(query_->closestPointOnPoly(node->id, &target.x, point, nullptr))) continue;
    // Squared distances order the same as real ones and save the root.
    const float d = dtVdistSqr(point, &target.x);
    if (d < bestDistance) {
      bestDistance = d;
      best = node;
      dtVcopy(end, point);
    }
  }
  if (!best) {
    // With no usable node the route stays as it was, and the end becomes the point on its last
    // polygon nearest the target.
    query_->closestPointOnPoly(polys[count - 1], &target.x, end, nullptr);
    return;
  }
  int length = 0;
  for (const dtNode* n = best; n; n = pool->getNodeAtIdx(n->pidx)) ++length;
  count = std::min(length, maxPolys);
  // A route longer than the buffer keeps its start, as the search itself does.
  const dtNode* n = best;
  // Parent links run from the goal back to the start, so the surplus is dropped at the goal end:
  // for 600 polygons and room for 512, the walk skips 88 and then fills the buffer from index 511
  // down to 0.
  for (int skip = length - count; skip > 0; --skip) n = pool->getNodeAtIdx(n->pidx);
  for (int i = count - 1; i >= 0 && n; --i, n = pool->getNodeAtIdx(n->pidx)) polys[i] = n->id;
}

bool NavMesh::TouchesTiles(const Vec3& min, const Vec3& max) const {
  dtCompressedTileRef tiles[32];
  int count = 0;
  // Only whether there is a tile matters, so a list cut off at 32 gives the same answer.
  tileCache_->queryTiles(&min.x, &max.x, tiles, &count, 32);
  return count > 0;
}

NavMesh::ObstacleId NavMesh::AddBoxObstacle(const Vec3& center, const Vec3& halfExtents, float yawRadians, bool* full) {
  if (full) *full = false;
  // The half diagonal covers the box at any yaw: half sizes 3 and 4 reach 5.
  const float reach = std::sqrt(halfExtents.x * halfExtents.x + halfExtents.z * halfExtents.z);
  if (!TouchesTiles(center - Vec3(reach, halfExtents.y, reach), center + Vec3(reach, halfExtents.y, reach))) return 0;
  dtObstacleRef ref = 0;
  dtStatus st = tileCache_->addBoxObstacle(&center.x, &halfExtents.x, yawRadians, &ref);
  // Only a full request queue reports this detail; running out of obstacle slots is a different
  // failure, which a retry would not cure.
  if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) && !ref) {
    Update();  // the request queue was full: apply it and try once more
    st = tileCache_->addBoxObstacle(&center.x, &halfExtents.x, yawRadians, &ref);
  }
  if (dtStatusFailed(st)) {
    if (full) *full = true;
    return 0;
  }
  // The obstacle is only queued so far; the count makes the next Update carve it.
  ++pendingChanges_;
  return ref;
}

NavMesh::ObstacleId NavMesh::AddCylinderObstacle(const Vec3& base, float radius, float height, bool* full) {
  if (full) *full = false;
  // A cylinder looks the same at any yaw, so its radius bounds it directly, and the box rises from
  // the base.
  if (!TouchesTiles(base - Vec3(radius, 0, radius), base + Vec3(radius, height, radius))) return 0;
  dtObstacleRef ref = 0;
  dtStatus st = tileCache_->addObstacle(&base.x, radius, height, &ref);
  if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) && !ref) {
    Update();
    st = tileCache_->addObstacle(&base.x, radius, height, &ref);
  }
  if (dtStatusFailed(st)) {
    if (full) *full = true;
    return 0;
  }
  ++pendingChanges_;
  return ref;
}

void NavMesh::RemoveObstacle(ObstacleId id) {
  // 0 is what the add methods return when nothing was placed, so callers may pass it back.
  if (!id) return;
  dtStatus st = tileCache_->removeObstacle(id);
  if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
    Update();
    st = tileCache_->removeObstacle(id);
  }
  if (dtStatusSucceed(st)) ++pendingChanges_;
}

void NavMesh::Update() {
  // Queries call this every time; with nothing pending it costs nothing and leaves the revision
  // alone, so corridors stay valid.
  if (pendingChanges_ == 0) return;
  // Each call takes the queued requests and rebuilds up to 64 tiles; a house needs one or two.
  for (int guard = 0; guard < 1024; ++guard) {
    bool done = false;
    if (dtStatusFailed(tileCache_->update(0.0f, mesh_, &done))) break;
    if (done) break;
  }
  pendingChanges_ = 0;
  ++revision_;
}

// ------------------------------------------------------------------ the engine's mesh

bool NavMesh::SamplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
  // Cleared here as well, since without an engine or a mesh FindNearestPoint is never reached.
  hit = NavMeshHit{};
  Engine* engine = Engine::Current();
  NavMesh* mesh = engine ? engine->GetModule<NavigationWorld>().mesh() : nullptr;
  return mesh && mesh->FindNearestPoint(point, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
  // Drops the old corners even when there is no mesh to search.
  path.ClearCorners();
  Engine* engine = Engine::Current();
  NavMesh* mesh = engine ? engine->GetModule<NavigationWorld>().mesh() : nullptr;
  return mesh && mesh->FindPath(source, target, areaMask, path);
}

}  // namespace engine
