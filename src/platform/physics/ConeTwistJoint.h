// A ball joint with limits, for shoulders, hips and a neck: the joint's point stays together,
// the main axis swings within a cone (its own limit towards the secondary axis and towards the
// third) and twists about itself within a limit either way.
#pragma once

#include "platform/physics/Joint.h"

namespace engine {

class ConeTwistJoint : public Joint {
  VG_COMPONENT(ConeTwistJoint, Joint)
 public:
  static void Reflect(TypeBuilder<ConeTwistJoint>& t);

  /// Degrees the main axis may tilt towards the secondary axis, either way.
  float swingLimit1 = 45.0f;
  /// Degrees it may tilt towards the third axis (axis × secondaryAxis), either way.
  float swingLimit2 = 45.0f;
  /// Degrees the body may turn about the main axis, either way.
  float twistLimit = 20.0f;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
  std::array<float, 6> Limits() const override;
  int MainAxisIndex() const override { return 0; }
};

}  // namespace engine
