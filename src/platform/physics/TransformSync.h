// Keeps Bullet's objects where the transforms say before a step or query, and the transforms of
// simulated bodies where Bullet moved them after a step; private to the physics module.
#pragma once

#include <cstdint>

namespace engine {

class PhysicsBodies;

/// In: every record compares its object's transform version with the one it last synced, and
/// its component's fields with the ones it was built with; only what differs is copied or
/// rebuilt. Out: only the bodies Bullet moved in the step are written back.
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

  PhysicsBodies& bodies_;
  uint64_t step_ = 0;
};

}  // namespace engine
