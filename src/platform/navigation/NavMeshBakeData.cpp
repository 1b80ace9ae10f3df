// Byte form of a baked navigation mesh, for the bake cache.
#include "platform/navigation/NavMeshBakeData.h"

#include <cstring>

#include <DetourTileCacheBuilder.h>

#include "platform/navigation/Fnv1a.h"

namespace engine {

namespace {

// Packs a bake into one string and reads it back. Serialize writes the fields in a fixed order
// through Writer, then the layers as blobs with their size in front, then a checksum over all of
// it. Deserialize starts from the other end: it compares the checksum first, then reads the same
// order through Reader, and returns nothing at the first value that does not fit.
constexpr char kMagic[8] = {'V', 'G', 'N', 'A', 'V', 'M', 'S', 'H'};
// 2: the file ends with a checksum of everything before it.
constexpr uint32_t kFormatVersion = 2;

uint64_t Checksum(const char* data, size_t size) {
  Fnv1a h;
  h.Add(data, size);
  return h.value();
}

class Writer {
 public:
  // Copies the value's memory as it is, so T must be plain data, and the bytes carry this
  // machine's byte order and type sizes.
  template <class T>
  void Put(const T& v) {
    const auto* p = reinterpret_cast<const char*>(&v);
    out.append(p, sizeof(T));
  }
  void PutBytes(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
  std::string out;
};

class Reader {
 public:
  /// Reads the first `size` bytes of `s`.
  Reader(const std::string& s, size_t size) : s_(s), size_(size) {}
  template <class T>
  bool Get(T& v) {
    // Out of bytes: returns false with `v` and the position untouched.
    if (pos_ + sizeof(T) > size_) return false;
    std::memcpy(&v, s_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  bool GetBytes(void* p, size_t n) {
    if (pos_ + n > size_) return false;
    std::memcpy(p, s_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  bool AtEnd() const { return pos_ == size_; }

 private:
  // Held by reference, so the string has to outlive the reader.
  const std::string& s_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace

// Written field by field, so struct padding stays out of the bytes. The order is repeated in
// Deserialize; change both together and raise kFormatVersion.
std::string NavMeshBakeData::Serialize() const {
  Writer w;
  w.PutBytes(kMagic, sizeof(kMagic));
  w.Put(kFormatVersion);
  w.Put(inputHash);
  const NavMeshBuildSettings& s = settings;
  w.Put(s.agentRadius);
  w.Put(s.agentHeight);
  w.Put(s.agentClimb);
  w.Put(s.agentMaxSlope);
  w.Put(s.cellSize);
  w.Put(s.cellHeight);
  w.Put(s.tileSize);
  w.Put(s.maxObstacles);
  w.Put(origin.x);
  w.Put(origin.y);
  w.Put(origin.z);
  w.Put(tilesX);
  w.Put(tilesZ);
  w.Put(static_cast<uint32_t>(layers.size()));
  for (const auto& layer : layers) {
    w.Put(static_cast<uint32_t>(layer.size()));
    w.PutBytes(layer.data(), layer.size());
  }
  // A changed byte anywhere (a setting, a layer's cells) must not pass for a bake.
  w.Put(Checksum(w.out.data(), w.out.size()));
  return std::move(w.out);
}

std::optional<NavMeshBakeData> NavMeshBakeData::Deserialize(const std::string& bytes) {
  uint64_t checksum = 0;
  if (bytes.size() < sizeof(checksum)) return std::nullopt;
  const size_t body = bytes.size() - sizeof(checksum);
  std::memcpy(&checksum, bytes.data() + body, sizeof(checksum));
  if (checksum != Checksum(bytes.data(), body)) return std::nullopt;
  Reader r(bytes, body);
  char magic[sizeof(kMagic)];
  uint32_t version = 0;
  if (!r.GetBytes(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) return std::nullopt;
  if (!r.Get(version) || version != kFormatVersion) return std::nullopt;
  NavMeshBakeData d;
  NavMeshBuildSettings& s = d.settings;
  uint32_t count = 0;
  if (!r.Get(d.inputHash) || !r.Get(s.agentRadius) || !r.Get(s.agentHeight) || !r.Get(s.agentClimb) ||
      !r.Get(s.agentMaxSlope) || !r.Get(s.cellSize) || !r.Get(s.cellHeight) || !r.Get(s.tileSize) ||
      !r.Get(s.maxObstacles) || !r.Get(d.origin.x) || !r.Get(d.origin.y) || !r.Get(d.origin.z) || !r.Get(d.tilesX) || !r.Get(d.tilesZ) || !r.Get(count))
    return std::nullopt;
  // Checked before the resize: a count above 1,048,576 would otherwise turn into a huge
  // allocation.
  if (d.tilesX < 0 || d.tilesZ < 0 || count > (1u << 20)) return std::nullopt;
  d.layers.resize(count);
  for (auto& layer : d.layers) {
    uint32_t size = 0;
    // At least a whole header must fit, as it is copied out below; 64 MB is the ceiling for one
    // layer.
    if (!r.Get(size) || size < sizeof(dtTileCacheLayerHeader) || size > (64u << 20)) return std::nullopt;
    layer.resize(size);
    if (!r.GetBytes(layer.data(), size)) return std::nullopt;
    dtTileCacheLayerHeader header;
    std::memcpy(&header, layer.data(), sizeof(header));
    if (header.magic != DT_TILECACHE_MAGIC || header.version != DT_TILECACHE_VERSION) return std::nullopt;
  }
  // Leftover bytes mean the counts and the data disagree.
  if (!r.AtEnd()) return std::nullopt;
  return d;
}

}  // namespace engine
