// Placement of a game object: local position, rotation and scale under an ordered parent.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class TransformWatcher;

/// Every game object has exactly one. World values are derived from the parent chain and
/// cached until something above changes.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::FromEulerDegrees(degrees)); }
  Vec3 localEulerAngles() const { return math::ToEulerDegrees(localRotation_); }

  Vec3 position() const;
  Quat rotation() const;
  /// World scale, ignoring shear (product of the local scales up the chain).
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return math::ToEulerDegrees(rotation()); }
  void SetPosition(const Vec3& world);
  void SetRotation(const Quat& world);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(math::FromEulerDegrees(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * math::Forward; }
  Vec3 right() const { return rotation() * math::Right; }
  Vec3 up() const { return rotation() * math::Up; }

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  void Translate(const Vec3& delta, bool worldSpace = false);
  /// Rotates by Euler degrees about local axes (or world axes).
  void Rotate(const Vec3& degrees, bool worldSpace = false);
  void LookAt(const Vec3& worldTarget, const Vec3& up = math::Up);

  Transform* parent() const { return parent_; }
  /// Re-parents. With worldPositionStays the object keeps its world placement.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return children_[index]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();
  /// Descendant by a path of names joined by '/', or null.
  Transform* Find(std::string_view path) const;

  /// Rises with every change of this transform's world placement (own or inherited). Services
  /// that mirror placements (physics, audio) compare it to skip unchanged objects; a
  /// TransformWatcher is told of the change instead, as it is made.
  uint64_t version() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class TransformWatcher;
  void MarkDirty();
  void NotifyLayerChanged();
  void DetachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
  uint64_t ownVersion_ = 1;
  TransformWatcher* watchers_ = nullptr;
  static uint64_t versionCounter_;
};

}  // namespace engine
