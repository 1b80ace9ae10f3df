#include "platform/render/LightPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"

namespace engine {

void LightPicker::Collect() {
  candidates_.clear();
  for (Light* l : Light::All())
    if (l->isActiveAndEnabled() && l->intensity > 0) candidates_.push_back(l);
}

void LightPicker::Pick(const Vec3& eye) {
  ranked_.clear();
  for (Light* l : candidates_) {
    float score = -1.0f;
    if (l->type != LightType::Directional)
      score = std::max(0.0f, glm::length(l->gameObject()->transform().position() - eye) - l->range);
    ranked_.push_back({score, l});
  }
  std::stable_sort(ranked_.begin(), ranked_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  count = 0;
  for (auto& [score, l] : ranked_) {
    if (count >= kMaxLights) break;
    const Transform& t = l->gameObject()->transform();
    const int i = count++;
    position[i] = Vec4(t.position(), static_cast<float>(static_cast<int>(l->type)));
    const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
    direction[i] = Vec4(glm::normalize(t.forward()), std::cos(half));
    color[i] = Vec4(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                    std::max(l->range, 0.001f));
  }
}

}  // namespace engine
