// Chooses the lights a camera lights with when there are more than the shaders take.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Light;
class Shader;
struct Bounds;

class LightPicker {
 public:
  static constexpr int kMaxLights = 8;

  /// The lights that are on this frame, in scene order.
  void Collect();
  /// Directional lights first, then those whose reach comes nearest `eye`; ties keep scene
  /// order, so the choice does not flicker. Fills the arrays the shaders take. Starts a view:
  /// what ApplyTo set in programs before is forgotten.
  void Pick(const Vec3& eye);
  /// The lights of a merged piece of still meshes whose box is `min`..`max`: first the lights
  /// `view` picked that reach the box (a static one only when it is among `prepared`), in the
  /// view's order, then the other `prepared` lights that are on now, in their order, up to the
  /// limit. Near the camera the piece is lit as the view's pick lights it; far from it, by its
  /// own lamps. Every light it keeps reaches the box.
  void Combine(const LightPicker& view, const std::vector<Ref<Light>>& prepared, const Vec3& min, const Vec3& max);
  /// The static lights of `lights` that reach the box `min`..`max`: directional ones first,
  /// then the nearest, ties in the given order.
  static std::vector<Ref<Light>> Prepare(const std::vector<Light*>& lights, const Vec3& min, const Vec3& max);

  /// One bit per picked light (bit i for light i) that can light some point of `box`:
  /// directional lights always, point and spot lights when the box comes within their range.
  /// A light out of range adds exactly nothing to a pixel (its fall-off is zero there), so
  /// leaving it out of a draw changes no pixel and spares the shader its work.
  uint32_t Reaching(const Bounds& box) const;
  /// Sets the lights of `mask`, in picked order, as `shader`'s vg_LightCount and light arrays,
  /// unless the shader holds those already in this view. The shader must be in use.
  void ApplyTo(Shader& shader, uint32_t mask);
  /// Forgets what ApplyTo set in `shader`: other lights were set in it since.
  void Forget(const Shader& shader);

  int count = 0;
  Vec4 position[kMaxLights];   // xyz, w: the light's type
  Vec4 direction[kMaxLights];  // xyz, w: cosine of half the spot angle
  Vec4 color[kMaxLights];      // rgb times intensity, w: range
  const Light* picked[kMaxLights] = {};

 private:
  void Add(const Light& light);

  std::vector<Light*> candidates_;
  std::vector<std::pair<float, Light*>> ranked_;
  std::unordered_map<const Shader*, uint32_t> applied_;  // this view's light set in each program
};

}  // namespace engine
