#include "platform/animation/WindZone.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

namespace engine {
namespace {

std::vector<WindZone*>& Live() {
  static std::vector<WindZone*> v;
  return v;
}

// A smooth wobble in -1..1 that differs with place, so neighbouring plants do not move as one.
float Gust(const Vec3& p, double time) {
  const double t = time;
  const double a = std::sin(t * 1.7 + p.x * 0.9 + p.z * 0.4);
  const double b = std::sin(t * 3.1 + p.z * 1.3 - p.x * 0.2);
  const double c = std::sin(t * 5.3 + (p.x + p.z) * 2.1);
  return static_cast<float>((a * 0.5 + b * 0.3 + c * 0.2));
}

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

void WindZone::Reflect(TypeBuilder<WindZone>& t) {
  t.Field("mode", &WindZone::mode)
      .Field("radius", &WindZone::radius)
      .Field("windMain", &WindZone::windMain)
      .Field("windTurbulence", &WindZone::windTurbulence)
      .Field("windPulseMagnitude", &WindZone::windPulseMagnitude)
      .Field("windPulseFrequency", &WindZone::windPulseFrequency);
}
VG_REGISTER_COMPONENT(WindZone);

WindZone::~WindZone() { std::erase(Live(), this); }
const std::vector<WindZone*>& WindZone::All() { return Live(); }
void WindZone::OnEnable() {
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}
void WindZone::OnDisable() { std::erase(Live(), this); }

Vec3 WindZone::WindAt(const Vec3& point, double time) const {
  const Transform& t = gameObject()->transform();
  Vec3 direction = t.forward();
  float reach = 1.0f;
  if (mode == WindZoneMode::Spherical) {
    const Vec3 away = point - t.position();
    const float distance = glm::length(away);
    if (radius <= 0 || distance >= radius) return Vec3(0.0f);
    reach = 1.0f - distance / radius;
    // At the very centre the wind has no way to blow: it blows along the zone's forward.
    if (distance > 1e-4f) direction = away / distance;
  }
  const float pulse = 1.0f + windPulseMagnitude * static_cast<float>(std::sin(kTwoPi * windPulseFrequency * time));
  // A lull is still air, never wind blowing back.
  const float strength = reach * std::max(0.0f, windMain * pulse + windTurbulence * Gust(point, time));
  return glm::normalize(direction) * strength;
}

Vec3 WindZone::TotalWindAt(const Vec3& point, double time) {
  Vec3 sum(0.0f);
  for (const WindZone* z : Live()) sum += z->WindAt(point, time);
  return sum;
}

}  // namespace engine
