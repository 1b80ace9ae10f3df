// Keeps Bullet's objects where the transforms say before a step or query, and the transforms of
// simulated bodies where Bullet moved them after a step; private to the physics module.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsBodies;
struct BodyRecord;
struct ColliderRecord;

/// In: only the records listed as changed are visited (their object moved or changed layer, or
/// their component's tracked fields were written), and characters, whose shape follows their
/// state; each compares its transform's version and its component's fields with those it last
/// synced, and copies or rebuilds what differs. Out: only the bodies Bullet moved in the step
/// are written back.
class TransformSync {
 public:
  explicit TransformSync(PhysicsBodies& bodies) : bodies_(bodies) {}

  /// Field writes, moves and rebuilds, into Bullet.
  void SyncIn();
  /// Awake simulated bodies, out to their transforms and velocity fields.
  void WriteBack();

 private:
  void SyncColliders();
  void SyncBodies();
  void SyncCollider(ColliderRecord& r);
  void SyncBody(BodyRecord& r);

  PhysicsBodies& bodies_;
  std::vector<int> visiting_;  // the list being visited, its storage kept between syncs
  uint64_t step_ = 0;
};

}  // namespace engine
