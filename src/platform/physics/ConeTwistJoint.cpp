#include "platform/physics/ConeTwistJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(ConeTwistJoint);

void ConeTwistJoint::Reflect(TypeBuilder<ConeTwistJoint>& t) {
  t.Field("swingLimit1", &ConeTwistJoint::swingLimit1)
      .Field("swingLimit2", &ConeTwistJoint::swingLimit2)
      .Field("twistLimit", &ConeTwistJoint::twistLimit);
}

namespace {
/// A limit in radians; Bullet's cone cannot open past a half turn, and a limit of nothing
/// makes its solver shake, so the smallest is one degree.
float Span(float degrees) { return glm::radians(std::clamp(std::abs(degrees), 1.0f, 179.0f)); }
}  // namespace

std::unique_ptr<btTypedConstraint> ConeTwistJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
  auto c = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
  // Bullet swings its frame's x towards y about z first (span 1), then towards z about y.
  c->setLimit(Span(swingLimit1), Span(swingLimit2), Span(twistLimit));
  return c;
}

std::array<float, 6> ConeTwistJoint::Limits() const { return {swingLimit1, swingLimit2, twistLimit, 0, 0, 0}; }

}  // namespace engine
