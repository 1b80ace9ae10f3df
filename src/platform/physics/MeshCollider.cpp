/*
 * Gathers an inline triangle list and a set of boxes into one list of triangles and makes a Bullet
 * shape from it. AppendTriangles gives the triangles in the object's local space with the centre
 * added; BuildShape takes the centre off again, applies the signed scale, and ends in a convex
 * hull for a simulated body or a triangle mesh otherwise. The setters raise revision_, which Key
 * carries along with the list sizes, so replacing a mesh changes the key.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"

namespace engine {

VG_REGISTER_RECORD(MeshCollider::Box)
VG_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Box::Reflect(TypeBuilder<Box>& t) {
  t.Field("center", &Box::center).Field("size", &Box::size).Field("rotation", &Box::rotation);
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
  t.Field("vertices", &MeshCollider::vertices)
      .Field("triangles", &MeshCollider::triangles)
      .Field("boxes", &MeshCollider::boxes);
}

void MeshCollider::SetMesh(std::vector<Vec3> v, std::vector<int> tris) {
  vertices = std::move(v);
  triangles = std::move(tris);
  ++revision_;
}

void MeshCollider::SetBoxes(std::vector<Box> b) {
  boxes = std::move(b);
  ++revision_;
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& outVertices, std::vector<int>& outIndices) const {
  const std::vector<Vec3>& verts = vertices;
  const std::vector<int>& tris = triangles;
  const Vec3 offset = center;
  // The output may already hold vertices, so indices are shifted by their number: with 8 there
  // before, triangle 0, 1, 2 is written as 8, 9, 10.
  int base = static_cast<int>(outVertices.size());
  int count = static_cast<int>(verts.size());
  for (const Vec3& v : verts) outVertices.push_back(offset + v);
  // Rounds down to full triangles: 7 indices give 7 - 1 = 6, and the seventh is reported and
  // ignored.
  size_t whole = tris.size() - tris.size() % 3;
  if (whole != tris.size())
    Log::Error("MeshCollider on '" + (gameObject() ? gameObject()->Path() : std::string("?")) +
               "': field 'triangles' holds " + std::to_string(tris.size()) +
               " indices, not a multiple of three; the last " + std::to_string(tris.size() - whole) +
               " left out");
  bool reported = false;
  for (size_t i = 0; i < whole; i += 3) {
    int a = tris[i], b = tris[i + 1], c = tris[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      // One message per call, however many triangles are bad.
      if (!reported) {
        Log::Error("MeshCollider on '" + (gameObject() ? gameObject()->Path() : std::string("?")) +
                   "': field 'triangles' refers to a vertex that does not exist; triangle skipped");
        reported = true;
      }
      continue;
    }
    outIndices.insert(outIndices.end(), {base + a, base + b, base + c});
  }
  for (const Box& b : boxes.get()) BoxCollider::AppendBox(offset + b.center, b.size, b.rotation, outVertices, outIndices);
}

ShapeBuild MeshCollider::BuildShape(const Vec3& scale, bool dynamicBody) const {
  std::vector<Vec3> v;
  std::vector<int> idx;
  AppendTriangles(v, idx);
  ShapeBuild b;
  // Vertices without a valid triangle or a box give an empty build, which the caller must take as
  // no shape.
  if (idx.empty()) return b;
  // The shape lives in the collider's frame, whose origin is the centre. `scale` has no sign;
  // unlike a box, a mesh or a box-set off the centre is not its own mirror image.
  Vec3 signedScale = scale;
  if (gameObject()) {
    const Vec3 world = transform().lossyScale();
    for (int i = 0; i < 3; ++i)
      if (world[i] < 0) signedScale[i] = -signedScale[i];
  }
  // The centre comes off before scaling, so the scale and any mirroring act about the centre and
  // do not move it.
  for (Vec3& p : v) p = (p - center.get()) * signedScale;
  if (dynamicBody) {
    // A simulated body cannot carry a concave mesh; its hull is the honest stand-in.
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds update for each point; recalcLocalAabb does it once at the
    // end.
    for (const Vec3& p : v) hull->addPoint(bt::ToBt(p), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    b.shape = std::move(hull);
    return b;
  }
  auto mesh = std::make_shared<btTriangleMesh>();
  for (size_t i = 0; i < idx.size(); i += 3)
    mesh->addTriangle(bt::ToBt(v[idx[i]]), bt::ToBt(v[idx[i + 1]]), bt::ToBt(v[idx[i + 2]]), false);
  // Bullet's mesh shape keeps a bare pointer to the triangle data, so `data` has to live as long
  // as the shape does.
  b.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  b.data = mesh;
  return b;
}

Collider::ShapeKey MeshCollider::Key() const {
  // Sizes alone would miss a swap of 8 vertices for 8 others; revision_ tells those apart.
  return {center->x, center->y, center->z, static_cast<float>(vertices->size()), static_cast<float>(triangles->size()),
          static_cast<float>(boxes->size()), static_cast<float>(revision_), 0};
}

}  // namespace engine
