// Bakes a navigation mesh from walkable static geometry with Recast.
#include "platform/navigation/NavMeshBuilder.h"

#include <Recast.h>
#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"
#include "platform/navigation/Fnv1a.h"
#include "platform/navigation/NavMeshTileCompressor.h"

namespace engine {

namespace {

// 2: cache files carry a checksum; older files get new names rather than being reported damaged.
constexpr uint32_t kBakeVersion = 2;

/// Sends Recast's error messages to the engine log.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  // Only errors go on; Recast's warnings and progress notes are dropped.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) Log::Error("navigation bake: " + std::string(msg, static_cast<size_t>(len)));
  }
};

// Frees its Recast object when the scope ends, so the early returns in BakeTile do not leak the
// heightfields. It must not be copied, as both copies would free the same pointer.
template <class T, void (*Free)(T*)>
struct RcPtr {
  T* p = nullptr;
  ~RcPtr() { if (p) Free(p); }
};

/// Triangles of the input binned by the tiles their bounds (grown by the tile border) touch.
class TileBins {
 public:
  // Lists a triangle under every tile whose bordered square its bounds reach. With tiles of 4.8 m
  // and a border of 0.6 m, a triangle from 5.0 to 5.2 m along x lands in tiles 0 and 1, because
  // floor(4.4 / 4.8) is 0 and floor(5.8 / 4.8) is 1.
  TileBins(const NavMeshSourceGeometry& g, const Vec3& origin, float tileWorld, float border, int tx, int tz)
      : tilesX_(tx), bins_(static_cast<size_t>(tx) * tz) {
    const auto& v = g.vertices();
    const auto& idx = g.indices();
    for (size_t t = 0; t < g.triangleCount(); ++t) {
      float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
      for (int k = 0; k < 3; ++k) {
        const int i = idx[t * 3 + k];
        minX = std::min(minX, v[i * 3]);
        maxX = std::max(maxX, v[i * 3]);
        minZ = std::min(minZ, v[i * 3 + 2]);
        maxZ = std::max(maxZ, v[i * 3 + 2]);
      }
      const int x0 = std::clamp(static_cast<int>(std::floor((minX - border - origin.x) / tileWorld)), 0, tx - 1);
      const int x1 = std::clamp(static_cast<int>(std::floor((maxX + border - origin.x) / tileWorld)), 0, tx - 1);
      const int z0 = std::clamp(static_cast<int>(std::floor((minZ - border - origin.z) / tileWorld)), 0, tz - 1);
      const int z1 = std::clamp(static_cast<int>(std::floor((maxZ + border - origin.z) / tileWorld)), 0, tz - 1);
      for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) bins_[static_cast<size_t>(z) * tilesX_ + x].push_back(static_cast<int>(t));
    }
  }
  const std::vector<int>& At(int x, int z) const { return bins_[static_cast<size_t>(z) * tilesX_ + x]; }

 private:
  int tilesX_;
  std::vector<std::vector<int>> bins_;
};

// What the tiles of one bake share. The walkable sizes and the border are counted in cells: height
// and climb in cellHeight, radius and border in cellSize. geometry and s are references, so both
// must outlive the bake.
struct BakeContext {
  const NavMeshSourceGeometry& geometry;
  const NavMeshBuildSettings& s;
  Vec3 origin;
  float maxY;
  int walkableHeight;
  int walkableClimb;
  int walkableRadius;
  int border;
  std::vector<unsigned char> triangleAreas;  // Recast area per triangle (0 = blocks only)
  RecastLog ctx;
  NavMeshTileCompressor compressor;
};

// Turns one tile's triangles into compressed layers appended to `out`: rasterize to voxels,
// filter, erode by the agent's radius, split into layers. A tile without triangles succeeds and
// adds nothing. On false some layers may already have been added, and Bake then throws the whole
// result away.
bool BakeTile(BakeContext& b, const std::vector<int>& triangles, int tx, int tz,
              std::vector<std::vector<unsigned char>>& out) {
  if (triangles.empty()) return true;
  const NavMeshBuildSettings& s = b.s;
  const float cs = s.cellSize;
  const float ch = s.cellHeight;
  // Grid side with the border on both ends: 48 cells and a border of 6 make 60.
  const int size = s.tileSize + b.border * 2;
  // The grid begins one border before the tile itself: with 0.1 m cells, tile 1 starts (48 - 6) *
  // 0.1 = 4.2 m from the origin.
  float bmin[3] = {b.origin.x + (tx * s.tileSize - b.border) * cs, b.origin.y,
                   b.origin.z + (tz * s.tileSize - b.border) * cs};
  float bmax[3] = {bmin[0] + size * cs, b.maxY, bmin[2] + size * cs};

  RcPtr<rcHeightfield, rcFreeHeightField> hf{rcAllocHeightfield()};
  if (!hf.p || !rcCreateHeightfield(&b.ctx, *hf.p, size, size, bmin, bmax, cs, ch)) return false;

  // The vertices are passed whole, so the picked indices stay valid without renumbering; areas
  // runs parallel to tris, one entry per triangle.
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  tris.reserve(triangles.size() * 3);
  areas.reserve(triangles.size());
  const auto& idx = b.geometry.indices();
  for (int t : triangles) {
    tris.push_back(idx[t * 3]);
    tris.push_back(idx[t * 3 + 1]);
    tris.push_back(idx[t * 3 + 2]);
    areas.push_back(b.triangleAreas[t]);
  }
  const auto& verts = b.geometry.vertices();
  if (!rcRasterizeTriangles(&b.ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                            static_cast<int>(areas.size()), *hf.p, b.walkableClimb))
    return false;

  // Let agents step onto low kerbs and stair treads, and drop ledges and spans without room
  // to stand.
  rcFilterLowHangingWalkableObstacles(&b.ctx, b.walkableClimb, *hf.p);
  // Has to follow the low-hanging filter, which would otherwise undo what this one marks as a
  // ledge.
  rcFilterLedgeSpans(&b.ctx, b.walkableHeight, b.walkableClimb, *hf.p);
  rcFilterWalkableLowHeightSpans(&b.ctx, b.walkableHeight, *hf.p);

  RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
  if (!chf.p || !rcBuildCompactHeightfield(&b.ctx, b.walkableHeight, b.walkableClimb, *hf.p, *chf.p)) return false;
  // Pulls walkable ground back from walls and ledges by the agent's radius, so that path following
  // can treat the agent as a point.
  if (!rcErodeWalkableArea(&b.ctx, b.walkableRadius, *chf.p)) return false;

  RcPtr<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> lset{rcAllocHeightfieldLayerSet()};
  // Floors above one another, such as a bridge over a path, end up in separate layers; the border
  // is left out of them again.
  if (!lset.p || !rcBuildHeightfieldLayers(&b.ctx, *chf.p, b.border, b.walkableHeight, *lset.p)) return false;

  for (int i = 0; i < lset.p->nlayers; ++i) {
    const rcHeightfieldLayer& layer = lset.p->layers[i];
    // Cleared whole: the header is copied into the stored bytes padding and all, and a bake
    // must give the same bytes every time.
    dtTileCacheLayerHeader header;
    std::memset(&header, 0, sizeof(header));
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // Fits a byte: the border is gone, and Resolved() holds tileSize to at most 128.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    const dtStatus st = dtBuildTileCacheLayer(&b.compressor, &header, layer.heights, layer.areas, layer.cons,
                                              &data, &dataSize);
    if (dtStatusFailed(st)) return false;
    // Copied into a vector first, as the buffer belongs to Detour's allocator and is released
    // next.
    out.emplace_back(data, data + dataSize);
    dtFree(data);
  }
  return true;
}

}  // namespace

// Refuses settings and bounds that would make the voxel grid meaningless or too large, before the
// bake allocates it. Expects resolved settings: an automatic cell size of 0 would fail the 1e-6
// minimum. `error` may be null.
bool NavMeshBuilder::CheckInput(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& s,
                                std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "navigation bake: " + why;
    return false;
  };
  struct Range {
    const char* name;
    float value, lo, hi;
  };
  const Range ranges[] = {
      {"agentRadius", s.agentRadius, 0.01f, 10.0f}, {"agentHeight", s.agentHeight, 0.05f, 20.0f},
      {"agentClimb", s.agentClimb, 0.0f, 10.0f},    {"agentMaxSlope", s.agentMaxSlope, 0.0f, 89.0f},
      {"cellSize", s.cellSize, 1e-6f, 2.0f},        {"cellHeight", s.cellHeight, 1e-6f, 2.0f},
  };
  // The isfinite test is needed because NaN would slip through both comparisons.
  for (const Range& r : ranges)
    if (!std::isfinite(r.value) || r.value < r.lo || r.value > r.hi)
      return fail("setting '" + std::string(r.name) + "' is " + std::to_string(r.value) + "; expected a number from " +
                  std::to_string(r.lo) + " to " + std::to_string(r.hi));
  const Vec3 lo = geometry.boundsMin(), hi = geometry.boundsMax();
  for (int k = 0; k < 3; ++k)
    for (float v : {lo[k], hi[k]})
      if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate)
        return fail("geometry reaches " + std::to_string(v) + " m on the " + "xyz"[k] + " axis; it must lie within " +
                    std::to_string(static_cast<int>(kMaxCoordinate)) + " m of the origin");
  // In doubles: the grid of a tiny cell over wide bounds overflows any integer.
  const double columns = (static_cast<double>(hi.x - lo.x) / s.cellSize + 3) * (static_cast<double>(hi.z - lo.z) / s.cellSize + 3);
  // For 30 x 20 m with 0.1 m cells this is 303 * 203 = 61,509 columns.
  if (columns > kMaxColumns)
    return fail("setting 'cellSize' " + std::to_string(s.cellSize) + " over " + std::to_string(hi.x - lo.x) + " x " +
                std::to_string(hi.z - lo.z) + " m asks for " + std::to_string(columns) + " columns; at most " +
                std::to_string(static_cast<long long>(kMaxColumns)) + " are baked (a larger cell size, or less geometry)");
  // The agent's height is added as headroom above the highest point: 3 m of geometry, a 1.6 m
  // agent and cells of 0.05 m give 94.
  const double rows = (static_cast<double>(hi.y - lo.y) + s.agentHeight) / s.cellHeight + 2;
  if (rows > kMaxRows)
    return fail("setting 'cellHeight' " + std::to_string(s.cellHeight) + " over " + std::to_string(hi.y - lo.y) +
                " m of height asks for " + std::to_string(rows) + " cells; at most " +
                std::to_string(static_cast<long long>(kMaxRows)) + " are baked");
  return true;
}

// Identifies a bake by what goes into it. Settings are resolved first, so an automatic cell size
// and the same size written out hash alike. If the baking code starts to give other results for
// equal input, kBakeVersion has to change, or old cache files are taken up again.
uint64_t NavMeshBuilder::InputHash(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings) {
  const NavMeshBuildSettings s = settings.Resolved();
  Fnv1a h;
  h.AddValue(kBakeVersion);
  h.AddValue(s.agentRadius);
  h.AddValue(s.agentHeight);
  h.AddValue(s.agentClimb);
  h.AddValue(s.agentMaxSlope);
  h.AddValue(s.cellSize);
  h.AddValue(s.cellHeight);
  h.AddValue(s.tileSize);
  h.AddValue(s.maxObstacles);
  h.AddValue(geometry.Hash());
  return h.value();
}

// Bakes all tiles row by row, or returns null with a reason in `error`. One failed tile fails the
// bake, and so does a result without layers.
std::shared_ptr<const NavMeshBakeData> NavMeshBuilder::Bake(const NavMeshSourceGeometry& geometry,
                                                            const NavMeshBuildSettings& settings,
                                                            std::string* error) {
  if (geometry.empty()) {
    if (error) *error = "navigation bake: no static geometry to bake";
    return nullptr;
  }
  const NavMeshBuildSettings s = settings.Resolved();
  if (!CheckInput(geometry, s, error)) return nullptr;
  BakeContext b{geometry, s, {}, 0, 0, 0, 0, 0, {}, {}, {}};
  // Height and radius round up and climb rounds down, so that voxels do not grant the agent more
  // than it can do: with 0.05 m cells a climb of 0.33 m is 6 cells, not 7.
  b.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  b.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  b.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // Wider than the radius, so that erosion and filters at a tile's edge see what stands in the
  // neighbouring tile.
  b.border = b.walkableRadius + 3;

  // Pad the bounds so tiles start on the cell grid below and beside everything.
  const Vec3 gmin = geometry.boundsMin();
  const Vec3 gmax = geometry.boundsMax();
  b.origin = Vec3(gmin.x - s.cellSize, gmin.y - s.cellHeight, gmin.z - s.cellSize);
  b.maxY = gmax.y + s.agentHeight + s.cellHeight;
  const float tileWorld = s.tileSize * s.cellSize;
  // 10 m of geometry with 0.1 m cells and 4.8 m tiles is 10.2 / 4.8 = 2.125, so 3 tiles.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((gmax.x + s.cellSize - b.origin.x) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((gmax.z + s.cellSize - b.origin.z) / tileWorld)));

  // Walkable by slope, whichever way the face winds (physics meshes do not agree on winding).
  const float cosSlope = std::cos(glm::radians(s.agentMaxSlope));
  const auto& verts = geometry.vertices();
  const auto& idx = geometry.indices();
  b.triangleAreas.resize(geometry.triangleCount());
  for (size_t t = 0; t < geometry.triangleCount(); ++t) {
    const uint8_t area = geometry.areas()[t];
    Vec3 p[3];
    for (int k = 0; k < 3; ++k) {
      const int i = idx[t * 3 + k];
      p[k] = Vec3(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    }
    const Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float len = glm::length(n);
    // At a limit of 45 degrees, a face leaning 30 has |n.y| / len of about 0.87, above cos 45 =
    // 0.71, and is walkable. The length test comes before the division, so triangles without an
    // area only block.
    const bool walkable = area < NavMeshSourceGeometry::kMaxAreas && len > 1e-12f && std::abs(n.y) / len >= cosSlope;
    // Recast area 0 means "blocks but is not walkable"; engine area k is stored as k + 1.
    b.triangleAreas[t] = walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA;
  }

  auto data = std::make_shared<NavMeshBakeData>();
  data->settings = s;
  data->origin = b.origin;
  data->tilesX = tilesX;
  data->tilesZ = tilesZ;
  // Takes the settings as given, like BakeCached, and so arrives at the hash used in the cache
  // file's name.
  data->inputHash = InputHash(geometry, settings);

  TileBins bins(geometry, b.origin, tileWorld, b.border * s.cellSize, tilesX, tilesZ);
  for (int z = 0; z < tilesZ; ++z) {
    for (int x = 0; x < tilesX; ++x) {
      if (!BakeTile(b, bins.At(x, z), x, z, data->layers)) {
        if (error) *error = "navigation bake: Recast failed on tile " + std::to_string(x) + "," + std::to_string(z);
        return nullptr;
      }
    }
  }
  if (data->layers.empty()) {
    if (error) *error = "navigation bake: no surface is walkable for an agent of this size";
    return nullptr;
  }
  return data;
}

void NavMeshBuilder::PruneCache(const std::filesystem::path& cacheDir) {
  // Each edit of a level leaves a bake behind; keep the most recently used few.
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> bakes;
  // A missing or unreadable folder sets `ec` and yields no entries.
  for (const auto& entry : fs::directory_iterator(cacheDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("navmesh-", 0) == 0 && entry.path().extension() == ".bin")
      bakes.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (bakes.size() <= static_cast<size_t>(kCachedBakes)) return;
  // Newest first, so the files from index kCachedBakes on are the ones unused for longest.
  std::sort(bakes.begin(), bakes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = kCachedBakes; i < bakes.size(); ++i) fs::remove(bakes[i].second, ec);
}

// Sixteen hex digits with leading zeros: hash 255 gives navmesh-00000000000000ff.bin.
std::string NavMeshBuilder::CacheFileName(uint64_t hash) {
  char name[64];
  std::snprintf(name, sizeof(name), "navmesh-%016llx.bin", static_cast<unsigned long long>(hash));
  return name;
}

std::filesystem::path NavMeshBuilder::DefaultCacheDirectory() { return DataDirectory::Path() / "navmesh-cache"; }

// Returns the stored bake for this input if there is a usable one, else bakes and stores it. A
// damaged cache file or a failed write is logged and does not fail the call; a failed bake returns
// null.
std::shared_ptr<const NavMeshBakeData> NavMeshBuilder::BakeCached(const NavMeshSourceGeometry& geometry,
                                                                  const NavMeshBuildSettings& settings,
                                                                  const std::filesystem::path& cacheDir,
                                                                  bool* fromCache, std::string* error) {
  if (fromCache) *fromCache = false;
  const uint64_t hash = InputHash(geometry, settings);
  const std::filesystem::path file = cacheDir / CacheFileName(hash);
  if (auto bytes = DataDirectory::ReadFile(file)) {
    auto loaded = NavMeshBakeData::Deserialize(*bytes);
    // The hash inside must match too, which catches a file that was renamed.
    if (loaded && loaded->inputHash == hash) {
      if (fromCache) *fromCache = true;
      std::error_code ec;  // mark it recently used, so that pruning keeps it
      std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
      return std::make_shared<NavMeshBakeData>(std::move(*loaded));
    }
    Log::Error(file.string() + ": unreadable navigation bake, baking again");
  }
  auto baked = Bake(geometry, settings, error);
  if (!baked) return nullptr;
  std::error_code ec;
  std::filesystem::create_directories(cacheDir, ec);
  std::string writeError;
  if (!DataDirectory::WriteFileAtomic(file, baked->Serialize(), &writeError))
    Log::Error(file.string() + ": could not store the navigation bake: " + writeError);
  else  // file times from the kernel are coarse; a fine one keeps the pruning order exact
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  // Comes after the write, so the new file counts and ranks as the newest.
  PruneCache(cacheDir);
  return baked;
}

}  // namespace engine
