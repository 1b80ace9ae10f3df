/*
 * Ranks the lights of a view, packs the chosen ones into parallel arrays and sends shaders the
 * part of them a mask names. Collect runs before Pick, which ranks what it gathered; Combine fills
 * another picker from a finished one and a list made by Prepare. Index i means the same light in
 * `picked`, in the three arrays and in bit i of a mask. The pickers hold plain pointers, so the
 * lights must outlive their use.
 */
#include "platform/render/LightPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Shader.h"

namespace engine {

void LightPicker::Collect() {
  candidates_.clear();
  for (Light* l : Light::All())
    if (l->isActiveAndEnabled() && l->intensity > 0) candidates_.push_back(l);
}

void LightPicker::Pick(const Vec3& eye) {
  ranked_.clear();
  applied_.clear();
  for (Light* l : candidates_) {
    // Other lights score 0 or more, so -1 sorts directional ones first. With range 10, a light 12
    // away scores 2 and one 3 away scores 0.
    float score = -1.0f;
    if (l->type != LightType::Directional)
      score = std::max(0.0f, glm::length(l->gameObject()->transform().position() - eye) - l->range);
    ranked_.push_back({score, l});
  }
  std::stable_sort(ranked_.begin(), ranked_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  count = 0;
  for (auto& [score, l] : ranked_) {
    if (count >= kMaxLights) break;
    Add(*l);
  }
}

uint32_t LightPicker::Reaching(const Bounds& box) const {
  uint32_t mask = 0;
  for (int i = 0; i < count; ++i) {
    // w is the type as a number: directional is 0 and skips the distance test, point is 1 and spot
    // is 2. The cone of a spot is not tested, so one facing away still counts.
    if (position[i].w > 0.5f) {
      // Nearest point of the box to the light; a little slack keeps the test on the safe side of
      // the shader's own rounding at the edge of the range.
      const Vec3 p(position[i]);
      const Vec3 d = p - glm::clamp(p, box.min, box.max);
      const float reach = color[i].w * 1.001f + 1e-3f;
      if (glm::dot(d, d) > reach * reach) continue;
    }
    mask |= 1u << i;
  }
  return mask;
}

void LightPicker::ApplyTo(Shader& shader, uint32_t mask) {
  // try_emplace keeps an existing entry, so it->second is still the mask sent last. A new entry
  // already equals `mask`, hence the check of `first`.
  auto [it, first] = applied_.try_emplace(&shader, mask);
  if (!first && it->second == mask) return;
  it->second = mask;
  Vec4 p[kMaxLights], d[kMaxLights], c[kMaxLights];
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (mask >> i & 1u) {
      // Closes the gaps: mask 5 puts lights 0 and 2 into slots 0 and 1, with a count of 2.
      p[n] = position[i];
      d[n] = direction[i];
      c[n] = color[i];
      ++n;
    }
  shader.SetInt("vg_LightCount", n);
  shader.SetVec4Array("vg_LightPosition", p, n);
  shader.SetVec4Array("vg_LightDirection", d, n);
  shader.SetVec4Array("vg_LightColor", c, n);
}

void LightPicker::Forget(const Shader& shader) { applied_.erase(&shader); }

// Does not check for room: callers must keep count below kMaxLights.
void LightPicker::Add(const Light& l) {
  const Transform& t = l.gameObject()->transform();
  const int i = count++;
  picked[i] = &l;
  position[i] = Vec4(t.position(), static_cast<float>(static_cast<int>(l.type)));
  // A 30 degree cone gives cos(15°), about 0.966.
  const float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
  direction[i] = Vec4(glm::normalize(t.forward()), std::cos(half));
  color[i] =
      Vec4(l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, std::max(l.range, 0.001f));
}

namespace {

// How far short of the box `min`..`max` the light's range ends: negative when it reaches in,
// and directional lights reach everywhere.
float Gap(const Light& l, const Vec3& min, const Vec3& max) {
  if (l.type == LightType::Directional) return -1.0f;
  const Vec3 p = l.gameObject()->transform().position();
  // The distance to the nearest point of the box, 0 inside it; callers compare it with the range.
  return glm::length(glm::clamp(p, min, max) - p);
}

}  // namespace

void LightPicker::Combine(const LightPicker& view, const std::vector<Ref<Light>>& prepared, const Vec3& min,
                          const Vec3& max) {
  // `view` must be another picker, since this reset would empty it.
  count = 0;
  applied_.clear();
  const auto isPrepared = [&](const Light* l) {
    return std::any_of(prepared.begin(), prepared.end(), [l](const Ref<Light>& p) { return p.Get() == l; });
  };
  for (int i = 0; i < view.count; ++i) {
    const Light* l = view.picked[i];
    if (l->gameObject()->IsStatic() ? isPrepared(l) : Gap(*l, min, max) <= l->range) Add(*l);
  }
  for (const Ref<Light>& ref : prepared) {
    if (count >= kMaxLights) break;
    const Light* l = ref.Get();
    // A light may be gone or switched off since Prepare ran, and one taken from the view must not
    // be added twice.
    if (!l || !l->isActiveAndEnabled() || l->intensity <= 0 || std::find(picked, picked + count, l) != picked + count)
      continue;
    Add(*l);
  }
}

std::vector<Ref<Light>> LightPicker::Prepare(const std::vector<Light*>& lights, const Vec3& min, const Vec3& max) {
  std::vector<std::pair<float, Light*>> reaching;
  for (Light* l : lights) {
    // Lights that are off stay in the list, because Combine tests that when it runs.
    if (!l->gameObject()->IsStatic()) continue;
    const float gap = Gap(*l, min, max);
    if (gap <= l->range) reaching.push_back({gap, l});
  }
  std::stable_sort(reaching.begin(), reaching.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Ref<Light>> out;
  for (auto& [gap, l] : reaching) out.emplace_back(l);
  return out;
}

}  // namespace engine
