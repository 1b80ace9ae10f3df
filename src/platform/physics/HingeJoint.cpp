/*
 * Builds a Bullet hinge between two bodies from the frames it is given, and reports its settings
 * and current angle in degrees, while Bullet works in radians.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(HingeJoint);

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
  t.Field("useLimits", &HingeJoint::useLimits)
      .Field("minAngle", &HingeJoint::minAngle)
      .Field("maxAngle", &HingeJoint::maxAngle);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
  auto h = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
  if (useLimits) {
    // Limits entered in reverse are swapped and kept within half a turn: 45 and -200 give -180 to
    // 45.
    const float lo = glm::radians(std::clamp(std::min(minAngle, maxAngle), -180.0f, 180.0f));
    const float hi = glm::radians(std::clamp(std::max(minAngle, maxAngle), -180.0f, 180.0f));
    h->setLimit(lo, hi);
  }
  return h;
}

// Gathers the settings MakeConstraint reads, padded with zeros to the fixed size.
std::array<float, 6> HingeJoint::Limits() const { return {useLimits ? 1.0f : 0.0f, minAngle, maxAngle, 0, 0, 0}; }

float HingeJoint::angle() const {
  auto* h = static_cast<btHingeConstraint*>(constraint());
  if (!h) return 0;
  return glm::degrees(h->getHingeAngle());
}

}  // namespace engine
