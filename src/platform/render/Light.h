// A dynamic light: directional (sun, moon), point (a bulb) or spot (a torch).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
VG_ENUM(engine::LightType, {{0, "Directional"}, {1, "Point"}, {2, "Spot"}});

/// In scene files the kind is "lightType". Directional and spot lights shine along the object's forward (+Z). Point and spot light
/// fades to nothing at `range`. Each camera lights with at most Renderer::kMaxLights of the
/// enabled lights: directional ones first, then those whose range comes nearest the camera.
class Light : public Component {
  VG_COMPONENT(Light, Component)
 public:
  static void Reflect(TypeBuilder<Light>& t);
  ~Light() override;

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  /// Full cone angle of a spot light, in degrees.
  float spotAngle = 30.0f;

  static const std::vector<Light*>& All();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
