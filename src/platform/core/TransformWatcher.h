// Something told when a transform it watches changes, so a service that mirrors placements can
// visit only what changed instead of comparing every object at every step.
#pragma once

namespace engine {

class Transform;

/// Watch(transform) links it into the transform's list of watchers; it is unlinked by Unwatch,
/// by its own destruction or by the transform's. The call-backs arrive while the change is being
/// made, so they should only note it (queue themselves) and do the work later.
class TransformWatcher {
 public:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;

  void Watch(Transform& transform);
  void Unwatch();
  Transform* watched() const { return watched_; }

  /// The world placement changed: the transform's own, or a parent's, or it has a new parent.
  virtual void OnTransformChanged() = 0;
  /// The layer of the transform's object changed.
  virtual void OnLayerChanged() {}

 protected:
  virtual ~TransformWatcher() { Unwatch(); }

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatcher* next_ = nullptr;
};

}  // namespace engine
