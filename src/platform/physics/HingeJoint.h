// A hinge: the two bodies keep the joint's point together and turn about its axis only (a knee,
// a door on its pins), between two angles when limited.
#pragma once

#include "platform/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  VG_COMPONENT(HingeJoint, Joint)
 public:
  static void Reflect(TypeBuilder<HingeJoint>& t);

  /// Limits the turn to minAngle..maxAngle (degrees from the rest pose, right-handed about axis).
  bool useLimits = false;
  float minAngle = -45.0f;
  float maxAngle = 45.0f;

  /// The turn from the rest pose now, degrees (0 while there is no constraint).
  float angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
  std::array<float, 6> Limits() const override;
  int MainAxisIndex() const override { return 2; }
};

}  // namespace engine
