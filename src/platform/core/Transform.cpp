/*
 * Stores placement as local values and derives world values from the parent chain. Setters end in
 * MarkDirty, which gives the whole subtree new versions, drops its cached matrices and calls the
 * watchers; localToWorldMatrix rebuilds a matrix only when next asked. World setters convert into
 * the parent's space first, then store local values. Parent and child links are kept on both
 * sides, and SetParent also moves the owner between scenes.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/TransformWatcher.h"

namespace engine {

// Shared by all transforms, so a version handed out here is never given to a second one.
uint64_t Transform::versionCounter_ = 1;

Transform::~Transform() {
  while (watchers_) watchers_->Unwatch();
}

void Transform::MarkDirty() {
  // Children are marked too, even those already dirty, so that version() stays exact and their
  // watchers hear of the move.
  ownVersion_ = ++versionCounter_;
  // Set before the watchers are called, so one that reads this matrix gets the new placement. The
  // children are marked only afterwards. The loop reads next_ after the call, so a watcher must
  // not unlink itself inside it.
  dirty_ = true;
  for (TransformWatcher* w = watchers_; w; w = w->next_) w->OnTransformChanged();
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::NotifyLayerChanged() {
  for (TransformWatcher* w = watchers_; w; w = w->next_) w->OnLayerChanged();
}

uint64_t Transform::version() const { return ownVersion_; }

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  // Kept at unit length, because the matrix and the world rotation are built from it directly.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

// Scale applies first, then rotation, then translation, then the parent's matrix. The recursion
// cleans the ancestors on the way, so a clean matrix never sits under a dirty one.
const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

// Composed from the quaternions rather than taken from the matrix, so scale does not distort it.
Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return glm::normalize(q);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

// Under an unrotated, unscaled parent at (10,0,0), world (12,0,0) is stored as local (2,0,0).
void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(world, 1.0f)) : world);
}

void Transform::SetRotation(const Quat& world) {
  // World is parent times local, so local is the parent's inverse times world.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  // Both in one change, so the children and the watchers hear of it once.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.0f)) : p;
  MarkDirty();
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f)); }

// A local delta is rotated but not scaled: (1,0,0) moves one world unit along the object's own x
// axis, whatever its scale.
void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& degrees, bool worldSpace) {
  Quat q = math::FromEulerDegrees(degrees);
  // Multiplying on the left turns about world axes, on the right about the object's own.
  if (worldSpace) SetRotation(q * rotation());
  else SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  Vec3 d = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(math::LookRotation(d, up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the object itself, so making it its own parent is refused too.
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // World values are read while the old parent is still linked; afterwards they would come from
  // the new chain.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  owner_->DetachFromScene();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_->AttachToScene(parent_ ? parent_->owner_->scene() : owner_->scene());
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Divides out the new parent's scale: world scale 2 under a parent of 4 becomes local 0.5. An
    // axis where the parent's scale is 0 keeps the world value, avoiding a division by zero.
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    MarkDirty();
    SetPosition(wp);
  } else {
    // The local values stay, so the world placement follows the new parent.
    MarkDirty();
  }
  owner_->HierarchyActiveChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->RootIndex();
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_->SetRootIndex(index);
    return;
  }
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  // Order is no part of the placement, so only this version rises; no watcher is called.
  ownVersion_ = ++versionCounter_;
}

// For a child, the clamp brings this down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Each part takes the first direct child of that name and never goes back to try another: with two
// children "Arm", "Arm/Hand" searches only the first. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

}  // namespace engine
