// Triangle meshes: the generated shapes (box, plane, quad, cylinder, sphere, capsule) and
// authored models read from OBJ files under assets/models/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

/// Front faces wind counter-clockwise seen from outside (the normal cross(b - a, c - a)
/// points out). Sizes of the generated shapes follow the usual editor primitives: a unit box,
/// a 10 x 10 floor plane facing +Y, a 1 x 1 quad facing -Z, a cylinder and a capsule 2 high
/// and 1 wide, a sphere 1 wide, all centred on the origin.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Box();
  static std::shared_ptr<Mesh> Plane();
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Cylinder(int segments = 24);
  static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Capsule(int segments = 24, int ringsPerCap = 8);
  /// Reads an OBJ model (v, vt, vn, f; polygons are fanned into triangles; missing normals
  /// are computed flat). Null, with the file and line logged, on a fault.
  static std::shared_ptr<Mesh> LoadObj(const std::string& text, const std::string& where);

  /// A shape by name ("box", "plane", "quad", "cylinder", "sphere", "capsule"; "cube" is the
  /// box) or a model file under assets/models/ ("mesa" or "mesa.obj"). Cached; null (logged
  /// once) when unknown.
  static std::shared_ptr<Mesh> Find(const std::string& name);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  void Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  size_t triangleCount() const { return indexCount_ / 3; }
  /// Lets go of the vertices and indices once they are on the device, for a mesh that only its
  /// owner draws and only on this context (the renderer's merged still meshes), so they are not
  /// kept twice. vertices() and indices() are empty from then on, and once the context has
  /// gone there is nothing left to draw.
  void KeepOnlyOnDevice();
  /// Bounding sphere in the mesh's own space.
  const Vec3& boundsCenter() const { return boundsCenter_; }
  float boundsRadius() const { return boundsRadius_; }
  Vec3 boundsMin() const { return min_; }
  Vec3 boundsMax() const { return max_; }

  /// Binds its vertex array (uploading first) and draws it; false without a context.
  bool Draw();

 private:
  void ComputeBounds();
  void ReleaseGpu();

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  size_t indexCount_ = 0;  // kept when the indices are let go
  bool onlyOnDevice_ = false;
  Vec3 boundsCenter_{0}, min_{0}, max_{0};
  float boundsRadius_ = 0;
  unsigned array_ = 0;  // on the render device
  bool dirty_ = true;
  int gpuId_ = 0;
};

}  // namespace engine
