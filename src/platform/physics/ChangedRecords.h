// The records the next sync has to look at; private to the physics module.
#pragma once

#include <vector>

namespace engine {

class Rigidbody;

/// Slots of the records whose object moved or changed layer, or whose component's tracked
/// fields were written, since the last sync: the sync visits these and no others. A slot may be
/// listed after its record left (the sync skips a record that is not marked as listed) or
/// reused (the new record is looked at once, to no effect).
struct ChangedRecords {
  std::vector<int> colliders;
  std::vector<int> bodies;
  /// The body whose pose the write-back is copying out of Bullet: its own record and its solid
  /// parts are already where Bullet put them, so moving their transforms is not a change.
  const Rigidbody* writingBack = nullptr;
};

}  // namespace engine
