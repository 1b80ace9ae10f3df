// Bends its object about its own origin with the wind of the wind zones: a plant, a branch, a
// hanging cloth.
#pragma once

#include "platform/core/Component.h"

namespace engine {

/// Each frame the object is turned from the rotation it was placed with so that its up leans the
/// way the wind blows across it, by `bend` degrees for each unit of wind, at most `maxAngle`. A
/// negative bend leans the up against the wind: a thing that hangs from its origin swings its
/// lower end the way the wind blows. The object moves every frame, so it is no static object.
class WindSway : public Component {
  VG_COMPONENT(WindSway, Component)
 public:
  static void Reflect(TypeBuilder<WindSway>& t);

  float bend = 6.0f;
  float maxAngle = 25.0f;

  /// The lean of the last frame, in degrees (negative against the wind).
  float angle() const { return angle_; }

  void Start() override;
  void Update() override;

 private:
  Quat rest_{1, 0, 0, 0};
  float angle_ = 0.0f;
};

}  // namespace engine
