// A shape that paths go around while it is enabled, carved out of the navigation mesh.
#include "platform/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistration.h"
#include "platform/navigation/NavigationWorld.h"

namespace engine {

VG_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::Reflect(TypeBuilder<NavMeshObstacle>& t) {
  t.Field("shape", &NavMeshObstacle::shape)
      .Field("center", &NavMeshObstacle::center)
      .Field("size", &NavMeshObstacle::size)
      .Field("radius", &NavMeshObstacle::radius)
      .Field("height", &NavMeshObstacle::height)
      .Field("carving", &NavMeshObstacle::carving)
      .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold)
      .Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary)
      .Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary);
}

NavMeshObstacle::~NavMeshObstacle() {
  if (Engine* e = Engine::Current())
    if (auto* world = e->FindModule<NavigationWorld>()) world->RemoveObstacle(this);
}

void NavMeshObstacle::OnEnable() {
  NavigationWorld& world = Engine::Current()->GetModule<NavigationWorld>();
  world.AddObstacle(this);
  if (NavMesh* mesh = world.mesh()) Sync(*mesh, true);
}

void NavMeshObstacle::OnDisable() {
  Engine* e = Engine::Current();
  auto* world = e ? e->FindModule<NavigationWorld>() : nullptr;
  if (!world) return;
  Uncarve(world->mesh());
  world->RemoveObstacle(this);
}

void NavMeshObstacle::Uncarve(NavMesh* mesh) {
  if (carvedId_ && mesh) mesh->RemoveObstacle(carvedId_);
  carvedId_ = 0;
}

void NavMeshObstacle::Sync(NavMesh& mesh, bool force, float dt) {
  const Transform& t = transform();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  // The ids of a replaced mesh mean nothing, and in the new mesh may be another obstacle's.
  if (force) carvedId_ = 0;
  if (!carving) {
    Uncarve(&mesh);
    return;
  }
  if (force) {
    Carve(mesh);
    stillFor_ = 0.0f;
  } else if (carvedId_) {
    const bool moved = glm::distance(pos, carvedPosition_) > carvingMoveThreshold;
    const bool turned = math::AngleDegrees(rot * math::Forward, carvedRotation_ * math::Forward) > 1.0f;
    Vec3 now[2];
    ShapeNow(now);
    const bool resized = glm::distance(t.lossyScale(), carvedScale_) > 1e-3f || now[0] != carvedShape_[0] ||
                         now[1] != carvedShape_[1];
    if (moved || turned || resized) {
      if (carveOnlyStationary) {
        Uncarve(&mesh);
        stillFor_ = 0.0f;
      } else {
        Carve(mesh);
      }
    }
  } else {
    // Waiting to stand still (or for room in the mesh).
    const bool movedThisFrame = glm::distance(pos, lastPosition_) > 1e-4f ||
                                math::AngleDegrees(rot * math::Forward, lastRotation_ * math::Forward) > 0.1f;
    stillFor_ = movedThisFrame ? 0.0f : stillFor_ + dt;
    if (!carveOnlyStationary || stillFor_ >= carvingTimeToStationary) Carve(mesh);
  }
  lastPosition_ = pos;
  lastRotation_ = rot;
}

void NavMeshObstacle::ShapeNow(Vec3 out[2]) const {
  out[0] = center;
  out[1] = shape == NavMeshObstacleShape::Box ? size : Vec3(radius, height, -1.0f);
}

void NavMeshObstacle::Carve(NavMesh& mesh) {
  const Transform& t = transform();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  const Vec3 scale = t.lossyScale();
  Uncarve(&mesh);

  // Grow by the agent radius, since the mesh is the surface an agent's centre may cross, and
  // reach down by the climb, so that a shape standing on (or just above) a floor cuts the
  // floor's surface, which lies up to a cell above the floor itself.
  const NavMeshBuildSettings& s = mesh.settings();
  const float grow = s.agentRadius;
  const float reach = s.agentClimb + s.cellHeight;
  const Vec3 worldCenter = t.TransformPoint(center);
  bool full = false;
  if (shape == NavMeshObstacleShape::Box) {
    const Vec3 half = glm::abs(size * scale) * 0.5f;
    const Vec3 fwd = rot * math::Forward;
    const float yaw = std::atan2(fwd.x, fwd.z);
    carvedId_ = mesh.AddBoxObstacle(worldCenter - Vec3(0, reach * 0.5f, 0), half + Vec3(grow, reach * 0.5f, grow), yaw,
                                    &full);
  } else {
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z)) + grow;
    const float h = std::abs(height * scale.y);
    carvedId_ = mesh.AddCylinderObstacle(worldCenter - Vec3(0, h * 0.5f + reach, 0), r, h + reach, &full);
  }
  carvedPosition_ = pos;
  carvedRotation_ = rot;
  carvedScale_ = scale;
  ShapeNow(carvedShape_);
  if (full && !warnedFull_) {
    warnedFull_ = true;
    Log::Error(gameObject()->Path() + ": NavMeshObstacle: the navigation mesh holds no more obstacles; not carved");
  }
}

}  // namespace engine
