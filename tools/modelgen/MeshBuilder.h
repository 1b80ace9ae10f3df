// Builds prop models from boxes, chamfered boxes, cylinders, cones, lumpy spheres and extruded
// outlines, with flat or smooth normals and texture coordinates in metres / 2 (one texture tile
// covers 2 m), and writes them as OBJ text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace modelgen {

struct V3 {
  double x = 0, y = 0, z = 0;
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(V3 a, V3 b);
V3 Cross(V3 a, V3 b);
V3 Normalize(V3 a);

enum Axis { kX = 0, kY = 1, kZ = 2, kLongest = -1 };

/// A rotation (columns are the part's axes in the model) and a translation.
struct Placement {
  std::array<V3, 3> axes{V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
  V3 origin;
  V3 Point(V3 p) const { return origin + axes[0] * p.x + axes[1] * p.y + axes[2] * p.z; }
  V3 Direction(V3 d) const { return axes[0] * d.x + axes[1] * d.y + axes[2] * d.z; }
  /// This placement followed by `inner` (inner is expressed in this one's space).
  Placement Then(const Placement& inner) const;
  static Placement At(V3 origin);
  /// Turned by `degrees` about the axis through `origin` (right-handed).
  static Placement Turn(V3 origin, Axis axis, double degrees);
};

class MeshBuilder {
 public:
  struct Vertex {
    V3 p, n;
    double u, v;
  };

  /// Parts added while a placement is pushed are moved by it (placements nest).
  void Push(const Placement& p);
  void Pop();

  /// A flat polygon (convex, corners in order); wound to face `outward`.
  void Face(const std::vector<V3>& corners, V3 outward, Axis grain = kY);
  /// An axis-aligned box given by its centre and size; the texture's v runs along `grain`.
  void Box(V3 centre, V3 size, Axis grain = kLongest);
  /// A box from corner to corner.
  void BoxSpan(V3 lo, V3 hi, Axis grain = kLongest) { Box((lo + hi) * 0.5, hi - lo, grain); }
  /// A box with every edge cut at 45 degrees by `chamfer`: cushions, mattresses, slabs.
  void ChamferBox(V3 centre, V3 size, double chamfer, Axis grain = kLongest);
  /// A cone cut flat (a cylinder when the radii match) standing on `base` along +Y, smooth
  /// sides, capped ends unless told otherwise. `inside` adds the inner wall as well (lamp shades).
  void Frustum(V3 base, double radiusBottom, double radiusTop, double height, int segments, bool caps = true,
               bool inside = false);
  void Cylinder(V3 base, double radius, double height, int segments) { Frustum(base, radius, radius, height, segments); }
  /// An ellipsoid, its surface pushed in and out by a seeded amount (0: smooth).
  void Blob(V3 centre, V3 radii, int segments, int rings, double lumps, uint32_t seed);
  /// A flat rectangle facing +Z with texture coordinates 0..1 over it (a screen, a sign, a
  /// mirror: whatever picture the material shows fills it once).
  void Picture(V3 centre, double width, double height);
  /// Moves and stretches everything built so far to fill the box lo..hi exactly.
  void Fit(V3 lo, V3 hi);
  /// An outline in the XY plane (any simple polygon, counter-clockwise) extruded from z0 to z1.
  void Extrude(const std::vector<std::array<double, 2>>& outline, double z0, double z1, Axis grain = kY);

  size_t triangleCount() const { return tris_.size(); }
  /// Smallest and largest corner over all vertices.
  void Bounds(V3* lo, V3* hi) const;
  std::string Obj(const std::string& header) const;

 private:
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  Vertex Make(V3 localP, V3 localN, double u, double v) const;

  std::vector<Placement> stack_;
  std::vector<Vertex> verts_;
  std::vector<std::array<uint32_t, 3>> tris_;
  int part_ = 0;  // shifts each part's place on the texture so neighbours do not repeat it
};

}  // namespace modelgen
