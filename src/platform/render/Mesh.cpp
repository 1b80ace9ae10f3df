/*
 * Builds indexed triangle meshes from formulas or OBJ text and draws them through the render
 * device. Each builder fills vertex and index arrays and passes them to the constructor, which
 * uses Set to drop bad indices, measure the bounds and mark the mesh dirty. Nothing touches the
 * device until Draw, which makes the vertex array and uploads when dirty. ReleaseGpu puts a mesh
 * back into the state before upload, so a later Draw can upload again from the arrays in memory.
 * Find sits on top, turning names into cached meshes.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Gpu.h"
#include "platform/render/RenderDevice.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Generated shapes are built from normals first; this turns any triangle whose winding
// disagrees with its normals, so back-face culling never eats a generated face.
void OrientByNormals(const std::vector<Vertex>& v, std::vector<uint32_t>& idx) {
  // Writing the test as i + 2 < size avoids unsigned wrap-around on an empty list and ignores a
  // leftover of one or two indices.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping the last two corners reverses the winding and keeps the first corner. A zero-area
    // triangle gives a dot product of 0 and is left alone.
    if (glm::dot(n, a.normal + b.normal + c.normal) < 0) std::swap(idx[i + 1], idx[i + 2]);
  }
}

// Rings of vertices joined by quads: ring k has segments+1 vertices (the seam is doubled so
// texture coordinates wrap).
void JoinRings(std::vector<uint32_t>& idx, uint32_t first, int rings, int segments) {
  // Stops one ring early because each pass joins ring r to ring r + 1.
  for (int r = 0; r < rings - 1; ++r)
    for (int s = 0; s < segments; ++s) {
      // With first = 0 and 4 segments a row is 5 vertices long, so r = 1, s = 2 gives a = 7, b =
      // 8, c = 12, d = 13. The last quad ends on the doubled seam vertex, so no index has to wrap
      // round.
      uint32_t a = first + r * (segments + 1) + s, b = a + 1;
      uint32_t c = a + (segments + 1), d = c + 1;
      idx.insert(idx.end(), {a, c, d, a, d, b});
    }
}

// A sphere-like shape from its rings: the triangles that collapse at the poles are dropped,
// the rest turned to their normals.
std::shared_ptr<Mesh> WithoutCollapsed(std::vector<Vertex> v, const std::vector<uint32_t>& idx) {
  std::vector<uint32_t> kept;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // The cross product's length is twice the triangle's area, so this drops slivers as well as
    // exact zeros. Vertices that lose all their triangles stay in the array, which keeps the other
    // indices valid.
    if (glm::length(glm::cross(b - a, c - a)) > 1e-9f) kept.insert(kept.end(), {idx[i], idx[i + 1], idx[i + 2]});
  }
  OrientByNormals(v, kept);
  return std::make_shared<Mesh>(std::move(v), std::move(kept));
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, and a plain char above 127 may
  // be negative, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices) { Set(std::move(vertices), std::move(indices)); }

Mesh::~Mesh() {
  // The registered callback holds a raw this, so it has to be withdrawn before the object goes
  // away.
  if (gpuId_) Gpu::Unregister(gpuId_);
  if (Gpu::Available()) ReleaseGpu();
}

// Replaces the whole geometry. An existing vertex array is kept, and the dirty flag makes the next
// Draw upload into it.
void Mesh::Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  // Runs after vertices_ is replaced, since the limit is the new vertex count; the device is then
  // never asked for a vertex past the end.
  std::erase_if(indices_, [n = vertices_.size()](uint32_t i) { return i >= n; });
  // Integer division rounds down to whole triangles: 8 indices become 6.
  indices_.resize(indices_.size() / 3 * 3);
  indexCount_ = indices_.size();
  ComputeBounds();
  dirty_ = true;
  // Registers once per mesh, on the first Set. Capturing this is sound because the class can't be
  // copied, so its address doesn't change.
  if (!gpuId_) gpuId_ = Gpu::Register([this] { ReleaseGpu(); });
}

// The sphere is centred on the middle of the bounding box and reaches the farthest vertex. It
// encloses every vertex but need not be the smallest such sphere. For Box the corners at 0.5 on
// each axis give a radius of about 0.866.
void Mesh::ComputeBounds() {
  if (vertices_.empty()) {
    min_ = max_ = boundsCenter_ = Vec3(0);
    boundsRadius_ = 0;
    return;
  }
  // Starting from a real vertex and not from zero keeps the origin out of the bounds of a mesh
  // that lies away from it.
  min_ = max_ = vertices_[0].position;
  for (const Vertex& v : vertices_) {
    min_ = glm::min(min_, v.position);
    max_ = glm::max(max_, v.position);
  }
  boundsCenter_ = (min_ + max_) * 0.5f;
  boundsRadius_ = 0;
  for (const Vertex& v : vertices_) boundsRadius_ = std::max(boundsRadius_, glm::length(v.position - boundsCenter_));
}

std::shared_ptr<Mesh> Mesh::Box() {
  std::vector<Vertex> v;
  std::vector<uint32_t> idx;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // The top and bottom faces need another up vector, because (0, 1, 0) is parallel to their
    // normal and the cross product would be zero.
    Vec3 up = std::abs(n.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Vec3 u = glm::cross(up, n);  // cross(u, up) == n: corners below run counter-clockwise
    auto base = static_cast<uint32_t>(v.size());
    const float cu[4] = {-1, 1, 1, -1}, cv[4] = {-1, -1, 1, 1};
    // Each face has its own four corners, 24 in all, so normals stay flat at the edges. For n =
    // (1, 0, 0), u is (0, 0, -1), and corner 0 lands at (0.5, -0.5, 0.5) with uv (0, 0).
    for (int k = 0; k < 4; ++k)
      v.push_back({(n + u * cu[k] + up * cv[k]) * 0.5f, n, {(cu[k] + 1) * 0.5f, (cv[k] + 1) * 0.5f}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  OrientByNormals(v, idx);
  return std::make_shared<Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> Mesh::Plane() {
  std::vector<Vertex> v;
  std::vector<uint32_t> idx;
  const int n = 10;  // one quad per metre keeps per-vertex data useful to shaders that want it
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      // The product is taken in float before dividing, so no integer division occurs: i = 3 gives
      // x = -2.
      float x = -5.0f + 10.0f * i / n, z = -5.0f + 10.0f * j / n;
      v.push_back({{x, 0, z}, {0, 1, 0}, {static_cast<float>(i) / n, static_cast<float>(j) / n}});
    }
  // The grid's rows serve as rings: 11 rows of 11 vertices make 100 quads.
  JoinRings(idx, 0, n + 1, n);
  OrientByNormals(v, idx);
  return std::make_shared<Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> Mesh::Quad() {
  std::vector<Vertex> v = {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0}},
                           {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0}},
                           {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1}},
                           {{-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1}}};
  std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
  // As listed, the triangles face +Z, against the normals, so both are turned here, into 0, 2, 1
  // and 0, 3, 2.
  OrientByNormals(v, idx);
  return std::make_shared<Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
  segments = std::max(3, segments);
  std::vector<Vertex> v;
  std::vector<uint32_t> idx;
  for (int ring = 0; ring < 2; ++ring) {
    float y = ring == 0 ? -1.0f : 1.0f;
    // Runs to segments inclusive: the last vertex repeats the first position with u = 1 where the
    // first has u = 0.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      Vec3 n(std::cos(a), 0, std::sin(a));
      v.push_back({{n.x * 0.5f, y, n.z * 0.5f}, n, {static_cast<float>(s) / segments, static_cast<float>(ring)}});
    }
  }
  JoinRings(idx, 0, 2, segments);
  // The caps can't share the side's rim vertices, since their normals point along the axis and not
  // outwards. Each cap adds a centre and its own rim.
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap == 0 ? -1.0f : 1.0f;
    Vec3 n(0, y, 0);
    auto centre = static_cast<uint32_t>(v.size());
    v.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * s / segments;
      float c = std::cos(a), d = std::sin(a);
      v.push_back({{c * 0.5f, y, d * 0.5f}, n, {0.5f + c * 0.5f, 0.5f + d * 0.5f}});
    }
    // Both fans turn the same way, which faces down, so OrientByNormals has to flip the top one.
    for (int s = 0; s < segments; ++s) idx.insert(idx.end(), {centre, centre + 1 + s, centre + 2 + s});
  }
  OrientByNormals(v, idx);
  return std::make_shared<Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  std::vector<Vertex> v;
  std::vector<uint32_t> idx;
  for (int r = 0; r <= rings; ++r) {
    // The angle runs from the top pole at 0 to the bottom pole at pi. With the default 24 segments
    // and 16 rings there are 17 rows of 25 vertices, and 720 triangles remain once 24 are dropped
    // at each pole.
    float t = kPi * r / rings;
    // Exact poles, so the triangles that collapse there are found and dropped.
    float st = (r == 0 || r == rings) ? 0.0f : std::sin(t), ct = r == 0 ? 1.0f : (r == rings ? -1.0f : std::cos(t));
    for (int s = 0; s <= segments; ++s) {
      float p = 2 * kPi * s / segments;
      Vec3 n(st * std::cos(p), ct, st * std::sin(p));
      v.push_back({n * 0.5f, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}});
    }
  }
  JoinRings(idx, 0, rings + 1, segments);
  return WithoutCollapsed(std::move(v), idx);
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments, int ringsPerCap) {
  segments = std::max(3, segments);
  ringsPerCap = std::max(1, ringsPerCap);
  std::vector<Vertex> v;
  std::vector<uint32_t> idx;
  const int rings = 2 * (ringsPerCap + 1);
  // Two hemispheres 1 apart; their equators, joined, make the straight middle.
  for (int r = 0; r < rings; ++r) {
    // The equator is made twice, once per hemisphere. With 8 rings per cap, r = 8 gives k = 8 at
    // height 0.5 and r = 9 starts again at k = 0 at height -0.5, both at a quarter turn.
    bool top = r <= ringsPerCap;
    int k = top ? r : r - (ringsPerCap + 1);
    float t = top ? 0.5f * kPi * k / ringsPerCap : 0.5f * kPi + 0.5f * kPi * k / ringsPerCap;
    float yOff = top ? 0.5f : -0.5f;
    bool pole = r == 0 || r == rings - 1;
    float st = pole ? 0.0f : std::sin(t), ct = r == 0 ? 1.0f : (r == rings - 1 ? -1.0f : std::cos(t));
    for (int s = 0; s <= segments; ++s) {
      float p = 2 * kPi * s / segments;
      Vec3 n(st * std::cos(p), ct, st * std::sin(p));
      Vec3 pos = n * 0.5f + Vec3(0, yOff, 0);
      // The v coordinate follows height and not ring number, so the straight middle, from -0.5 to
      // 0.5, gets v from 0.25 to 0.75.
      v.push_back({pos, n, {static_cast<float>(s) / segments, (pos.y + 1.0f) * 0.5f}});
    }
  }
  JoinRings(idx, 0, rings, segments);
  return WithoutCollapsed(std::move(v), idx);
}

// OBJ indexes positions, texture coordinates and normals separately, while a Vertex has one index
// for all three, so each distinct combination becomes one vertex. The file's winding is kept as it
// is. The first fault drops everything read so far.
std::shared_ptr<Mesh> Mesh::LoadObj(const std::string& text, const std::string& where) {
  std::vector<Vec3> pos, nor;
  std::vector<Vec2> uvs;
  std::vector<Vertex> verts;
  std::vector<uint32_t> idx;
  std::map<std::tuple<int, int, int>, uint32_t> seen;
  bool missingNormals = false;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    Log::Error("Mesh: " + where + ":" + std::to_string(lineNo) + ": " + why);
    return nullptr;
  };
  // Turns an OBJ index into a zero-based one. With 8 entries read, 3 becomes 2 and -1 becomes 7;
  // -9 becomes -1 and fails the range check below. Negative indices count back from what has been
  // read so far, so they must be resolved while reading.
  auto resolve = [](int i, size_t n) { return i < 0 ? static_cast<int>(n) + i : i - 1; };
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string tag;
    if (!(ls >> tag)) continue;
    if (tag == "v") {
      Vec3 p;
      if (!(ls >> p.x >> p.y >> p.z)) return fail("a vertex needs three numbers");
      pos.push_back(p);
    } else if (tag == "vn") {
      Vec3 n;
      if (!(ls >> n.x >> n.y >> n.z)) return fail("a normal needs three numbers");
      // A zero-length normal can't be normalized without dividing by zero, so it becomes straight
      // up.
      nor.push_back(glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0));
    } else if (tag == "vt") {
      Vec2 t;
      if (!(ls >> t.x >> t.y)) return fail("a texture coordinate needs two numbers");
      uvs.push_back(t);
    } else if (tag == "f") {
      std::vector<uint32_t> face;
      std::string tok;
      while (ls >> tok) {
        // A corner is v, v/t, v//n or v/t/n; an index left out is 0 here, and one written as 0
        // names nothing (indices count from 1, or back from -1).
        int index[3] = {0, 0, 0};
        size_t start = 0;
        // The <= lets a trailing slash through as an empty last field: "3/" reads as a corner with
        // only a position.
        for (int part = 0; part < 3 && start <= tok.size(); ++part) {
          size_t slash = tok.find('/', start);
          std::string field = tok.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
          // The position field is parsed even when empty, so "/2" fails there, while the other two
          // may be left out.
          if (!field.empty() || part == 0) {
            long value = 0;
            auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
            // Checking the end pointer refuses trailing characters such as "12x". The range test
            // matters where long is wider than int.
            if (ec != std::errc() || end != field.data() + field.size() || value < INT_MIN || value > INT_MAX)
              return fail("bad face corner '" + tok + "'");
            if (value == 0) return fail("face corner '" + tok + "' has an index 0 (indices count from 1)");
            index[part] = static_cast<int>(value);
          }
          if (slash == std::string::npos) break;
          if (part == 2) return fail("bad face corner '" + tok + "'");
          start = slash + 1;
        }
        const int vi = index[0], ti = index[1], ni = index[2];
        int v = resolve(vi, pos.size());
        int t = ti ? resolve(ti, uvs.size()) : -1;
        int n = ni ? resolve(ni, nor.size()) : -1;
        // A texture coordinate or normal index that is given must name one, as a vertex index must.
        if (v < 0 || v >= static_cast<int>(pos.size()) || (ti && (t < 0 || t >= static_cast<int>(uvs.size()))) ||
            (ni && (n < 0 || n >= static_cast<int>(nor.size()))))
          return fail("face corner '" + tok + "' names a missing vertex");
        if (n < 0) missingNormals = true;
        // The key uses resolved indices, so 1 and -8 in a list of eight positions share a vertex.
        // A left-out index counts as -1.
        auto key = std::make_tuple(v, t, n);
        auto it = seen.find(key);
        if (it == seen.end()) {
          it = seen.emplace(key, static_cast<uint32_t>(verts.size())).first;
          // The zero normal is only a placeholder: one corner without a normal sends the whole
          // mesh through the flat pass below.
          verts.push_back({pos[v], n >= 0 ? nor[n] : Vec3(0), t >= 0 ? uvs[t] : Vec2(0)});
        }
        face.push_back(it->second);
      }
      if (face.size() < 3) return fail("a face needs three corners");
      // Fans around the first corner: corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3. This covers a
      // convex polygon exactly.
      for (size_t k = 1; k + 1 < face.size(); ++k) idx.insert(idx.end(), {face[0], face[k], face[k + 1]});
    }
    // Other records (o, g, s, usemtl, mtllib) carry nothing the renderer uses.
  }
  if (idx.empty()) return fail("no faces");
  if (missingNormals) {
    // Flat normals: every triangle gets its own corners.
    std::vector<Vertex> flat;
    std::vector<uint32_t> flatIdx;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vertex a = verts[idx[i]], b = verts[idx[i + 1]], c = verts[idx[i + 2]];
      Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
      a.normal = b.normal = c.normal = n;
      auto base = static_cast<uint32_t>(flat.size());
      flat.insert(flat.end(), {a, b, c});
      flatIdx.insert(flatIdx.end(), {base, base + 1, base + 2});
    }
    return std::make_shared<Mesh>(std::move(flat), std::move(flatIdx));
  }
  return std::make_shared<Mesh>(std::move(verts), std::move(idx));
}

std::shared_ptr<Mesh> Mesh::Find(const std::string& name) {
  static AssetCache<Mesh> cache;
  static AssetCache<bool> missing;  // names already said to be missing
  std::string key = Lower(name);
  if (key == "cube") key = "box";
  std::shared_ptr<Mesh> mesh;
  if (cache.TryGet(key, &mesh)) return mesh;
  // Lambdas are needed because a function pointer doesn't carry default arguments, such as
  // Cylinder's segment count.
  static const std::pair<const char*, std::shared_ptr<Mesh> (*)()> shapes[] = {
      {"box", [] { return Box(); }},           {"plane", [] { return Plane(); }},
      {"quad", [] { return Quad(); }},         {"cylinder", [] { return Cylinder(); }},
      {"sphere", [] { return Sphere(); }},     {"capsule", [] { return Capsule(); }}};
  for (auto [shape, make] : shapes)
    if (key == shape) return cache.GetOrLoad(key, make);
  std::string rel = name;
  if (rel.rfind("models/", 0) != 0) rel = "models/" + rel;
  // The search starts after the 7 characters of "models/". So "mesa" becomes "models/mesa.obj" and
  // "mesa.obj" gets no second ending.
  if (rel.find('.', 7) == std::string::npos) rel += ".obj";
  auto text = Resources::ReadText(rel);
  if (!text) {
    // This cache only silences repeated messages. A missing file isn't stored in the mesh cache,
    // so the next call asks Resources again.
    if (!missing.TryGet(name, nullptr)) {
      missing.Put(name, nullptr);
      Log::Error("Mesh: no shape or model '" + name + "' (" + Resources::Path(rel).string() + ")");
    }
    return nullptr;
  }
  // A faulty model is remembered as null: renderers ask for their mesh each frame.
  return cache.GetOrLoad(key, [&] { return LoadObj(*text, Resources::Path(rel).string()); });
}

// Only sets a flag; Draw empties the arrays after its next upload. A mesh already uploaded keeps
// them until it is dirty again.
void Mesh::KeepOnlyOnDevice() { onlyOnDevice_ = true; }

bool Mesh::Draw() {
  RenderDevice* device = Gpu::Device();
  if (!device || indexCount_ == 0) return false;
  if (!array_) {
    VertexLayout layout;
    layout.stride = sizeof(Vertex);
    layout.attributes = {{0, 3, offsetof(Vertex, position)}, {1, 3, offsetof(Vertex, normal)}, {2, 2, offsetof(Vertex, uv)}};
    array_ = device->CreateVertexArray(layout);
    // A new vertex array holds no data, so an upload must follow even if the mesh was clean.
    dirty_ = true;
  }
  if (dirty_) {
    if (indices_.empty()) return false;  // let go of after an upload to a context now gone
    device->UploadVertices(array_, vertices_.data(), vertices_.size() * sizeof(Vertex), false);
    device->UploadIndices(array_, indices_.data(), indices_.size());
    dirty_ = false;
    if (onlyOnDevice_) {
      vertices_ = {};
      indices_ = {};
    }
  }
  // Uses the stored count, since indices_ may be empty by now.
  device->DrawIndexed(array_, indexCount_);
  return true;
}

// Called by the registered callback and by the destructor. The handle is forgotten even without a
// device, so a later Draw makes a new array and uploads.
void Mesh::ReleaseGpu() {
  if (array_) {
    if (RenderDevice* device = Gpu::Device()) device->DestroyVertexArray(array_);
  }
  array_ = 0;
  dirty_ = true;
}

}  // namespace engine
