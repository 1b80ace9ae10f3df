// Moves its object along a PathCurve at a steady speed, facing the way it goes.
#pragma once

#include "platform/animation/PathCurve.h"
#include "platform/core/Component.h"

namespace engine {

class PathFollower : public Component {
  VG_COMPONENT(PathFollower, Component)
 public:
  static void Reflect(TypeBuilder<PathFollower>& t);

  Ref<PathCurve> path;
  float speed = 1.0f;  ///< distance units per second
  EndOfPath endOfPath = EndOfPath::Loop;
  float distanceTravelled = 0;
  bool alignRotation = true;

  /// Puts the object at the path's point for distanceTravelled.
  void Place();
  void Update() override;
};

}  // namespace engine
