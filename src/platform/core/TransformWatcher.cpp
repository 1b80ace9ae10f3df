/*
 * Links watchers into a singly linked list headed in the transform, newest first, so watching
 * allocates nothing.
 */
#include "platform/core/TransformWatcher.h"

#include "platform/core/Transform.h"

namespace engine {

void TransformWatcher::Watch(Transform& transform) {
  if (watched_ == &transform) return;
  Unwatch();
  watched_ = &transform;
  next_ = transform.watchers_;
  transform.watchers_ = this;
}

void TransformWatcher::Unwatch() {
  if (!watched_) return;
  // Walks the links themselves, so removing the head needs no special case.
  for (TransformWatcher** link = &watched_->watchers_; *link; link = &(*link)->next_)
    if (*link == this) {
      *link = next_;
      break;
    }
  watched_ = nullptr;
  next_ = nullptr;
}

}  // namespace engine
