// What a contact call-back receives: the other collider, its object and body, and the contact points.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point of a contact, in world space. The normal points from the other collider towards
/// the one receiving the call-back.
struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float separation = 0;  // negative while the two overlap
};

/// Passed to Component::OnCollisionEnter when two solid colliders start touching. Pointers are
/// valid for the duration of the call-back.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  /// Velocity of the other body relative to the receiving one when they met.
  Vec3 relativeVelocity{0, 0, 0};
  std::vector<ContactPoint> contacts;

  GameObject* gameObject() const;
};

}  // namespace engine
