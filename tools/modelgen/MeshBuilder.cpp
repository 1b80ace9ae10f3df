/*
 * Collects the triangles of the shapes added to it and prints them as OBJ text. A shape works out
 * its corners in its own space; Make moves them by the placement on top of the stack, and Triangle
 * drops slivers, settles the winding and stores the rest. Boxes, caps and extruded outlines get
 * there through Face, while curved sides make their own vertices. Each finished shape advances
 * part_, which shifts the texture of later ones, but a bare Face call does not. Fit, Bounds and
 * Obj work on what is stored at that moment, so shapes added after a Fit are not stretched.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace modelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}
// Keeps the top 24 bits and divides by 2^24, so the result can be 0 but never reaches 1.
double HashUnit(uint32_t x) { return (Hash(x) >> 8) / 16777216.0; }

// Ties go to x, then y: {1, 1, 0} gives 0.
int Dominant(V3 n) {
  const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  return ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
}

// Newell's normal of a polygon: right for any planar corner order, even with collinear corners.
V3 PolygonNormal(const std::vector<V3>& c) {
  // The sum's length is twice the polygon's area; Face uses only its direction, to tell which way
  // the corners run.
  V3 n;
  for (size_t i = 0; i < c.size(); ++i) {
    const V3 &a = c[i], &b = c[(i + 1) % c.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

}  // namespace

double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Normalize(V3 a) {
  const double l = std::sqrt(Dot(a, a));
  // A zero vector has no direction, so it becomes straight up instead of dividing by zero.
  return l > 0 ? a * (1 / l) : V3{0, 1, 0};
}

// A point passes through `inner` first and this placement second, so the inner axes are only
// turned while the inner origin is turned and shifted.
Placement Placement::Then(const Placement& inner) const {
  Placement p;
  for (int i = 0; i < 3; ++i) p.axes[i] = Direction(inner.axes[i]);
  p.origin = Point(inner.origin);
  return p;
}

Placement Placement::At(V3 origin) {
  Placement p;
  p.origin = origin;
  return p;
}

Placement Placement::Turn(V3 origin, Axis axis, double degrees) {
  Placement p;
  p.origin = origin;
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  // Taking the other two axes in cyclic order keeps the turn right-handed: for kY, i is z and j is
  // x, so 90 degrees carries z onto x.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  // Rotating the basis vectors i and j within their plane.
  p.axes[i] = V3{};
  p.axes[j] = V3{};
  p.axes[i][i] = c;
  p.axes[i][j] = s;
  p.axes[j][i] = -s;
  p.axes[j][j] = c;
  return p;
}

// Each entry is already combined with those below it, so Make reads only the top and Pop brings
// back the enclosing placement.
void MeshBuilder::Push(const Placement& p) { stack_.push_back(stack_.empty() ? p : stack_.back().Then(p)); }
void MeshBuilder::Pop() { stack_.pop_back(); }

// The normal is turned but not shifted. That is right for rotations and mirrorings; a placement
// with stretched axes would tilt normals wrongly.
MeshBuilder::Vertex MeshBuilder::Make(V3 localP, V3 localN, double u, double v) const {
  if (stack_.empty()) return {localP, Normalize(localN), u, v};
  return {stack_.back().Point(localP), Normalize(stack_.back().Direction(localN)), u, v};
}

void MeshBuilder::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Taken from the placed corners, so a mirroring placement, which reverses their order, is also
  // put right by the winding test below.
  const V3 geometric = Cross(b.p - a.p, c.p - a.p);
  // The length is twice the area, so areas under 5e-8 are dropped, such as the triangles that
  // collapse at the tip of a cone.
  if (Dot(geometric, geometric) < 1e-14) return;  // nothing to see
  // Each triangle stores its own three vertices; equal ones are merged only when Obj writes them.
  const uint32_t first = static_cast<uint32_t>(verts_.size());
  verts_.push_back(a);
  verts_.push_back(b);
  verts_.push_back(c);
  // Wind every triangle to agree with its normals, so back-face culling keeps the outside.
  if (Dot(geometric, a.n + b.n + c.n) < 0)
    tris_.push_back({first, first + 2, first + 1});
  else
    tris_.push_back({first, first + 1, first + 2});
}

void MeshBuilder::Face(const std::vector<V3>& corners, V3 outward, Axis grain) {
  std::vector<V3> c = corners;
  if (Dot(PolygonNormal(c), outward) < 0) std::reverse(c.begin(), c.end());
  // The shading normal comes from `outward`, not from the corners, so callers must pass the true
  // perpendicular, of whatever length.
  const V3 n = Normalize(outward);
  // Texture axes: v along the grain when the grain lies in the face, else along the other
  // in-face axis that is not across the face; coordinates in metres / 2.
  const int across = Dominant(n);
  int vAxis = grain;
  // kLongest is negative and so takes the default here, as does a grain pointing out of the face:
  // a top face with grain kY gets v along z.
  if (vAxis < 0 || vAxis == across) vAxis = across == kY ? kZ : kY;
  // The axis numbers add up to 3, so this leaves the remaining one: across 1 and v 2 give u 0.
  const int uAxis = 3 - across - vAxis;
  const double du = HashUnit(part_ * 2 + 1), dv = HashUnit(part_ * 2 + 2);
  std::vector<Vertex> out;
  // Coordinates come from the corner before placement, so the grain turns with the part. Slanted
  // faces are projected along their dominant axis.
  for (const V3& p : c) out.push_back(Make(p, n, p[uAxis] / 2 + du, p[vAxis] / 2 + dv));
  // A fan from the first corner, which covers the polygon correctly only if it is convex; n
  // corners give n - 2 triangles.
  for (size_t k = 1; k + 1 < out.size(); ++k) Triangle(out[0], out[k], out[k + 1]);
}

void MeshBuilder::Box(V3 centre, V3 size, Axis grain) {
  // Equal sizes prefer x, then y: a leg of {0.04, 0.43, 0.04} gets kY.
  if (grain == kLongest) grain = size.x >= size.y && size.x >= size.z ? kX : size.y >= size.z ? kY : kZ;
  const V3 h = size * 0.5;
  for (int a = 0; a < 3; ++a)
    for (int s : {-1, 1}) {
      const int b = (a + 1) % 3, k = (a + 2) % 3;
      std::vector<V3> quad;
      // The signs walk around the face, so neighbouring corners share an edge; Face reverses the
      // walk where it runs the wrong way.
      for (auto [sb, sk] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        V3 p = centre;
        p[a] += s * h[a];
        p[b] += sb * h[b];
        p[k] += sk * h[k];
        quad.push_back(p);
      }
      V3 n;
      n[a] = s;
      Face(quad, n, grain);
    }
  // Stepped only after all six faces, so that they share one texture shift.
  ++part_;
}

void MeshBuilder::ChamferBox(V3 centre, V3 size, double chamfer, Axis grain) {
  if (grain == kLongest) grain = size.x >= size.y && size.x >= size.z ? kX : size.y >= size.z ? kY : kZ;
  const V3 h = size * 0.5;
  // Stopping at 0.9 of each half size keeps the main faces from shrinking to nothing: a panel
  // 0.012 thick asked for 0.006 gets 0.0054.
  const double c = std::min({chamfer, h.x * 0.9, h.y * 0.9, h.z * 0.9});
  // `signs` picks a corner of the full box and `inset` pulls it back towards the centre along each
  // axis.
  auto point = [&](V3 signs, V3 inset) {
    V3 p = centre;
    for (int i = 0; i < 3; ++i) p[i] += signs[i] * (h[i] - inset[i]);
    return p;
  };
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, k = (a + 2) % 3;
    for (int s : {-1, 1}) {
      // The main face, inset from the edges.
      std::vector<V3> quad;
      for (auto [sb, sk] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        V3 signs, inset;
        signs[a] = s, signs[b] = sb, signs[k] = sk;
        inset[b] = inset[k] = c;
        quad.push_back(point(signs, inset));
      }
      V3 n;
      n[a] = s;
      Face(quad, n, grain);
      // The bevel between this face and the next axis's face, running along the third axis.
      for (int sb : {-1, 1}) {
        // Pairing each axis only with the next one visits each of the twelve edges once. Two
        // corners lie on face a and two on face b, and the inset along k leaves room for the
        // corner triangles.
        std::vector<V3> bevel;
        for (auto [onA, sk] : {std::pair{true, -1}, {true, 1}, {false, 1}, {false, -1}}) {
          V3 signs, inset;
          signs[a] = s, signs[b] = sb, signs[k] = sk;
          inset[k] = c;
          (onA ? inset[b] : inset[a]) = c;
          bevel.push_back(point(signs, inset));
        }
        V3 bn;
        bn[a] = s, bn[b] = sb;
        Face(bevel, bn, grain);
      }
    }
  }
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) {
        const V3 signs{double(sx), double(sy), double(sz)};
        // Each box corner is closed by a triangle joining the nearest corners of its three main
        // faces.
        Face({point(signs, {0, c, c}), point(signs, {c, 0, c}), point(signs, {c, c, 0})}, signs, grain);
      }
  ++part_;
}

void MeshBuilder::Frustum(V3 base, double rb, double rt, double height, int segments, bool caps, bool inside) {
  // The normal rises as the wall leans inwards: radii 0.1 and 0 over a height of 0.1 give slope 1,
  // a 45 degree normal. The height must not be zero.
  const double slope = (rb - rt) / height, meanR = (rb + rt) / 2;
  const double du = HashUnit(part_ * 2 + 1);
  auto ring = [&](int j, double y, double r, double sign) {
    const double a = 2 * kPi * j / segments;
    const V3 dir{std::cos(a), 0, -std::sin(a)};
    const V3 n = V3{dir.x, slope, dir.z} * sign;
    // u is the arc length at the mean radius, in metres / 2. j is not wrapped, so the last column
    // runs on to the full girth instead of jumping back to the start.
    return Make(base + V3{dir.x * r, y, dir.z * r}, n, 2 * kPi * meanR * j / segments / 2 + du, (base.y + y) / 2);
  };
  for (int j = 0; j < segments; ++j) {
    const Vertex a = ring(j, 0, rb, 1), b = ring(j + 1, 0, rb, 1), c = ring(j + 1, height, rt, 1), d = ring(j, height, rt, 1);
    Triangle(a, b, c);
    Triangle(a, c, d);
    if (inside) {
      const Vertex ia = ring(j, 0, rb, -1), ib = ring(j + 1, 0, rb, -1), ic = ring(j + 1, height, rt, -1),
                   id = ring(j, height, rt, -1);
      // The inner wall lies exactly on the outer one, with opposite normals and winding, so it has
      // no thickness.
      Triangle(ia, ic, ib);
      Triangle(ia, id, ic);
    }
  }
  if (caps) {
    const std::array<double, 3> ends[2] = {{0.0, rb, -1.0}, {height, rt, 1.0}};
    for (const auto& [y, r, up] : ends) {
      // A pointed end has no disc to close.
      if (r <= 0) continue;
      std::vector<V3> disc;
      for (int j = 0; j < segments; ++j) {
        const double a = 2 * kPi * j / segments;
        disc.push_back(base + V3{std::cos(a) * r, y, -std::sin(a) * r});
      }
      Face(disc, {0, up, 0}, kZ);
    }
  }
  ++part_;
}

void MeshBuilder::Blob(V3 centre, V3 radii, int segments, int rings, double lumps, uint32_t seed) {
  // A few waves over the sphere of directions make the surface swell and dip.
  struct Wave {
    V3 dir;
    double freq, phase, amp;
  };
  std::vector<Wave> waves;
  for (int k = 0; k < 5; ++k) {
    // An even height and an even angle spread the wave directions evenly over the sphere.
    const double a = HashUnit(seed * 31 + k * 3) * 2 * kPi, z = HashUnit(seed * 31 + k * 3 + 1) * 2 - 1;
    const double r = std::sqrt(1 - z * z);
    waves.push_back({{r * std::cos(a), z, r * std::sin(a)}, 2.5 + 2.5 * HashUnit(seed * 31 + k * 3 + 2), HashUnit(seed + k) * 6.28,
                     1.0 / (k + 1)});
  }
  auto position = [&](int i, int j) {
    const double t = kPi * i / rings, f = 2 * kPi * j / segments;
    const V3 dir{std::sin(t) * std::cos(f), std::cos(t), -std::sin(t) * std::sin(f)};
    double d = 0;
    for (const Wave& w : waves) d += w.amp * std::sin(Dot(dir, w.dir) * w.freq + w.phase);
    // The amplitudes 1, 1/2, 1/3, 1/4 and 1/5 add up to about 2.28, so dividing by 2.3 keeps the
    // factor within 1 ± lumps: 0.2 stays between 0.8 and 1.2.
    const double k = 1 + lumps * d / 2.3;
    return V3{radii.x * dir.x * k, radii.y * dir.y * k, radii.z * dir.z * k};
  };
  // Smooth normals: the sum of the faces around each grid point.
  std::vector<V3> pos((rings + 1) * segments), nor((rings + 1) * segments);
  for (int i = 0; i <= rings; ++i)
    for (int j = 0; j < segments; ++j) pos[i * segments + j] = position(i, j);
  // Wrapping the column makes both sides of the seam use the same point, and so the same smooth
  // normal.
  auto at = [&](int i, int j) { return i * segments + (j % segments); };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const int a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // Left unnormalized so that larger faces weigh more in the sum; Make sets the length later.
      const V3 n = Cross(pos[b] - pos[a], pos[c] - pos[a]) + Cross(pos[c] - pos[a], pos[d] - pos[a]);
      for (int q : {a, b, c, d}) nor[q] = nor[q] + n;
    }
  // At the poles every column meets in one point: give it the pole's direction.
  for (int j = 0; j < segments; ++j) {
    nor[at(0, j)] = {0, 1, 0};
    nor[at(rings, j)] = {0, -1, 0};
  }
  auto vertex = [&](int i, int j) {
    const int q = at(i, j);
    // u takes the unwrapped j, so the texture does not run backwards across the last column.
    return Make(centre + pos[q], nor[q], 2.0 * j / segments * (radii.x + radii.z) * 1.5, 1.0 * i / rings * radii.y * 1.5);
  };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const Vertex a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
      // Two corners of the quad coincide at each pole, so the first and last rows give one
      // triangle per column and the others two: 10 segments and 6 rings make 100.
      if (i > 0) Triangle(a, b, d);
      if (i < rings - 1) Triangle(b, c, d);
    }
  ++part_;
}

void MeshBuilder::Extrude(const std::vector<std::array<double, 2>>& given, double z0, double z1, Axis grain) {
  // Counter-clockwise, whichever way it was given, so the sides' normals point out.
  std::vector<std::array<double, 2>> outline = given;
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto &a = outline[i], &b = outline[(i + 1) % outline.size()];
    // Adds up to twice the signed area, which is negative for a clockwise outline.
    area += a[0] * b[1] - b[0] * a[1];
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  const size_t n = outline.size();
  auto at = [&](size_t i, double z) { return V3{outline[i % n][0], outline[i % n][1], z}; };
  for (size_t i = 0; i < n; ++i) {
    const V3 a = at(i, z0), b = at(i + 1, z0);
    const V3 out{b.y - a.y, a.x - b.x, 0};  // to the right of a counter-clockwise outline
    // A repeated corner makes an edge without length, which has no normal.
    if (Dot(out, out) < 1e-12) continue;
    Face({a, b, at(i + 1, z1), at(i, z1)}, out, grain);
  }
  // The two ends: the outline cut into triangles by clipping ears.
  std::vector<size_t> left(n);
  for (size_t i = 0; i < n; ++i) left[i] = i;
  // Positive when the path a, b, c turns left, which in this outline means that b is a convex
  // corner.
  auto cross = [&](size_t a, size_t b, size_t c) {
    return (outline[b][0] - outline[a][0]) * (outline[c][1] - outline[a][1]) -
           (outline[b][1] - outline[a][1]) * (outline[c][0] - outline[a][0]);
  };
  auto inside = [&](size_t p, size_t a, size_t b, size_t c) {
    // Strict tests, so a point on the triangle's border does not block an ear.
    return cross(a, b, p) > 0 && cross(b, c, p) > 0 && cross(c, a, p) > 0;
  };
  std::vector<std::array<size_t, 3>> ears;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t k = 0; k < left.size() && !clipped; ++k) {
      const size_t a = left[(k + left.size() - 1) % left.size()], b = left[k], c = left[(k + 1) % left.size()];
      // A hollow or straight corner cannot be an ear.
      if (cross(a, b, c) <= 1e-12) continue;
      bool empty = true;
      for (size_t p : left)
        if (p != a && p != b && p != c && inside(p, a, b, c)) empty = false;
      if (!empty) continue;
      ears.push_back({a, b, c});
      // Only the tip b goes; a and c stay as neighbours. Each pass removes one corner, so n
      // corners end as n - 2 triangles.
      left.erase(left.begin() + static_cast<long>(k));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline: leave the rest open rather than loop
  }
  if (left.size() == 3) ears.push_back({left[0], left[1], left[2]});
  // Both ends reuse the same cut, and Face turns the lower one over. z0 must be below z1, or these
  // normals would point into the solid.
  for (const auto& e : ears) {
    Face({at(e[0], z1), at(e[1], z1), at(e[2], z1)}, {0, 0, 1}, grain);
    Face({at(e[0], z0), at(e[1], z0), at(e[2], z0)}, {0, 0, -1}, grain);
  }
  ++part_;
}

void MeshBuilder::Picture(V3 centre, double width, double height) {
  const double w = width / 2, h = height / 2;
  // The picture's coordinates ignore the part shift, so the image always starts at the lower left
  // corner.
  const Vertex a = Make(centre + V3{-w, -h, 0}, {0, 0, 1}, 0, 0), b = Make(centre + V3{w, -h, 0}, {0, 0, 1}, 1, 0);
  const Vertex c = Make(centre + V3{w, h, 0}, {0, 0, 1}, 1, 1), d = Make(centre + V3{-w, h, 0}, {0, 0, 1}, 0, 1);
  Triangle(a, b, c);
  Triangle(a, c, d);
  ++part_;
}

void MeshBuilder::Fit(V3 lo, V3 hi) {
  V3 was, wasHi;
  Bounds(&was, &wasHi);
  V3 k;
  // A span of 2 fitted to 3 gives 1.5. The mesh must have some extent along every axis, since a
  // flat one would divide by zero, and hi must exceed lo, because a negative factor would mirror
  // the mesh without rewinding it.
  for (int i = 0; i < 3; ++i) k[i] = (hi[i] - lo[i]) / (wasHi[i] - was[i]);
  for (Vertex& v : verts_) {
    for (int i = 0; i < 3; ++i) {
      v.p[i] = lo[i] + (v.p[i] - was[i]) * k[i];
      v.n[i] /= k[i];  // normals take the inverse stretch
    }
    v.n = Normalize(v.n);
  }
}

// The inverted starting box lets the first vertex replace both ends; with no vertices it is
// returned as it is, lo above hi.
void MeshBuilder::Bounds(V3* lo, V3* hi) const {
  *lo = {1e9, 1e9, 1e9};
  *hi = {-1e9, -1e9, -1e9};
  for (const Vertex& v : verts_)
    for (int i = 0; i < 3; ++i) {
      (*lo)[i] = std::min((*lo)[i], v.p[i]);
      (*hi)[i] = std::max((*hi)[i], v.p[i]);
    }
}

std::string MeshBuilder::Obj(const std::string& header) const {
  // Positions, coordinates and normals are each written once however many corners share them,
  // in the order they first appear.
  struct Table {
    std::map<std::string, uint32_t> index;
    std::string text;
    uint32_t Add(const std::string& record) {
      // OBJ counts from 1, hence the + 1. A record already present keeps its first number.
      auto [it, fresh] = index.emplace(record, static_cast<uint32_t>(index.size() + 1));
      if (fresh) text += record;
      return it->second;
    }
  } positions, coords, normals;
  std::string faces;
  char line[160];
  auto corner = [&](const Vertex& v) {
    // The printed text is the key, so values that agree to four decimals become one record:
    // 0.12341 and 0.12344 both give 0.1234.
    std::snprintf(line, sizeof line, "v %.4f %.4f %.4f\n", v.p.x, v.p.y, v.p.z);
    const uint32_t p = positions.Add(line);
    std::snprintf(line, sizeof line, "vt %.4f %.4f\n", v.u, v.v);
    const uint32_t t = coords.Add(line);
    std::snprintf(line, sizeof line, "vn %.4f %.4f %.4f\n", v.n.x, v.n.y, v.n.z);
    const uint32_t n = normals.Add(line);
    std::snprintf(line, sizeof line, " %u/%u/%u", p, t, n);
    return std::string(line);
  };
  for (const auto& t : tris_) faces += "f" + corner(verts_[t[0]]) + corner(verts_[t[1]]) + corner(verts_[t[2]]) + "\n";
  return header + positions.text + coords.text + normals.text + faces;
}

}  // namespace modelgen
