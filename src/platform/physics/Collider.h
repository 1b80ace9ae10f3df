// The base of every collision shape attached to a game object: trigger flag, centre, and the
// hooks through which the physics world builds a Bullet shape and the navigation bake reads
// triangles.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tracked.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

/// A Bullet shape with whatever data it refers to (triangle arrays of a mesh).
struct ShapeBuild {
  std::unique_ptr<btCollisionShape> shape;
  std::shared_ptr<void> data;
  ShapeBuild();
  ShapeBuild(ShapeBuild&&) noexcept;
  ShapeBuild& operator=(ShapeBuild&&) noexcept;
  ~ShapeBuild();
};

/// A collider takes part in the physics world while it is enabled on an active object. Without
/// a Rigidbody on its object or a parent it is static; a solid collider under a Rigidbody is part
/// of that body's shape. A trigger reports overlaps instead of blocking. The fields the shape is
/// built from are tracked: a write lists the collider for the next physics sync.
class Collider : public Component, public TrackedOwner {
  VG_COMPONENT(Collider, Component)
 public:
  static void Reflect(TypeBuilder<Collider>& t);
  ~Collider() override;

  /// Overlaps are reported through OnTriggerEnter/Stay/Exit instead of blocking.
  Tracked<bool> isTrigger{this, false};
  /// Offset of the shape from the object's origin, in the object's local space.
  Tracked<Vec3> center{this, Vec3(0, 0, 0)};
  /// Whether the navigation bake may treat this surface as floor (slope permitting).
  bool walkable = true;
  /// Surface material, read when the shape is built. Two surfaces combine by multiplying.
  float friction = 0.5f;
  float bounciness = 0.0f;

  /// Switches between solid and trigger at run time. Objects inside a trigger made solid get
  /// their exit at once. Writing `isTrigger` directly takes effect at the next physics step.
  void SetTrigger(bool trigger);
  void SetCenter(const Vec3& c) { center = c; }

  /// The Rigidbody this collider moves with (on its object or a parent), or null.
  Rigidbody* attachedRigidbody() const;
  /// Whether the physics world holds it now (enabled, on an active object).
  bool inWorld() const { return record_ != nullptr; }

  /// Builds the shape in the collider's own frame (centre excluded), scaled by `scale`.
  /// `dynamicBody` asks for a shape a simulated body can use (a mesh becomes its hull).
  virtual ShapeBuild BuildShape(const Vec3& scale, bool dynamicBody) const = 0;
  /// Appends the surface as triangles in the object's unscaled local space, centre included.
  virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;
  /// The numbers the shape is built from; a change rebuilds the shape at the next step.
  using ShapeKey = std::array<float, 8>;
  virtual ShapeKey Key() const = 0;
  /// Characters move themselves and are left out of the static geometry.
  virtual bool IsCharacter() const { return false; }
  /// Where the shape's own frame sits in the object's local space (before scale).
  virtual Vec3 ShapeOffset() const { return center; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTrackedWrite() override;

 protected:
  /// The Bullet object of a collider that has one of its own (static, trigger, character).
  btCollisionObject* bulletObject() const;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBodies;
  friend class TransformSync;
  ColliderRecord* record_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
