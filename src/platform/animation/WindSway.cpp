#include "platform/animation/WindSway.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/WindZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

void WindSway::Reflect(TypeBuilder<WindSway>& t) {
  t.Field("bend", &WindSway::bend).Field("maxAngle", &WindSway::maxAngle);
}
VG_REGISTER_COMPONENT(WindSway);

void WindSway::Start() { rest_ = transform().localRotation(); }

void WindSway::Update() {
  Transform& t = transform();
  const Quat parent = t.parent() ? t.parent()->rotation() : Quat(1, 0, 0, 0);
  const Vec3 up = parent * rest_ * math::Up;
  Vec3 wind = WindZone::TotalWindAt(t.position(), Time::time());
  wind -= up * glm::dot(wind, up);  // only wind across the object bends it
  const float across = glm::length(wind);
  angle_ = std::clamp(across * bend, -maxAngle, maxAngle);
  if (across < 1e-5f || std::abs(angle_) < 1e-4f) {
    angle_ = 0.0f;
    t.SetLocalRotation(rest_);
    return;
  }
  // Leaning the up toward the wind turns about up x wind, in world space; the same turn in the
  // parent's space goes in front of the rest rotation.
  const Vec3 axis = glm::normalize(glm::cross(up, wind / across));
  const Quat lean = glm::angleAxis(glm::radians(angle_), glm::inverse(parent) * axis);
  t.SetLocalRotation(lean * rest_);
}

}  // namespace engine
