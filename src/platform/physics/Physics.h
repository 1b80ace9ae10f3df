// Scene queries for game code: ray casts, line casts, sphere casts and overlaps against a layer
// mask, answered by the running engine's physics world.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggers { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Default for QueryTriggers::UseGlobal: false, queries pass through triggers.
  static bool queriesHitTriggers;

  /// The closest collider on the ray within maxDistance whose layer is in layerMask.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers, RaycastHit* hit = nullptr,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// Raycast from start to end.
  static bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = kAllLayers,
                       RaycastHit* hit = nullptr, QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// Every collider on the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// A sphere swept along the ray; the first collider it touches.
  static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                         uint32_t layerMask = kAllLayers, RaycastHit* hit = nullptr,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// Colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);

  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
};

}  // namespace engine
