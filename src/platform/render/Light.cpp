/*
 * Keeps the list of enabled lights that All hands out: OnEnable adds a light at most once, and
 * both OnDisable and the destructor take it out, so the list never keeps a pointer to a destroyed
 * light.
 */
#include "platform/render/Light.h"
#include "platform/core/TypeRegistration.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Live() {
  static std::vector<Light*> v;
  return v;
}
}  // namespace

void Light::Reflect(TypeBuilder<Light>& t) {
  t.Field("lightType", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);
}
VG_REGISTER_COMPONENT(Light);

Light::~Light() { std::erase(Live(), this); }
const std::vector<Light*>& Light::All() { return Live(); }
void Light::OnEnable() {
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}
void Light::OnDisable() { std::erase(Live(), this); }

}  // namespace engine
