// A volume of wind that sways what stands in it: everywhere along the object's forward, or
// outward from its centre fading to nothing at its radius.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {

enum class WindZoneMode { Directional, Spherical };
VG_ENUM(engine::WindZoneMode, {{0, "Directional"}, {1, "Spherical"}});

/// The wind's strength at a point is windMain, raised and lowered by a slow pulse of
/// windPulseMagnitude (a fraction of windMain) windPulseFrequency times a second, plus gusts of
/// up to windTurbulence that differ from place to place, never below nothing; a spherical zone
/// scales it by 1 - distance / radius. In scene files the mode is "mode".
class WindZone : public Component {
  VG_COMPONENT(WindZone, Component)
 public:
  static void Reflect(TypeBuilder<WindZone>& t);
  ~WindZone() override;

  WindZoneMode mode = WindZoneMode::Directional;
  float radius = 20.0f;
  float windMain = 1.0f;
  float windTurbulence = 0.5f;
  float windPulseMagnitude = 0.5f;
  float windPulseFrequency = 0.25f;

  /// The wind this zone blows at `point` at `time` seconds: its direction times its strength.
  Vec3 WindAt(const Vec3& point, double time) const;
  /// The sum of every enabled zone's wind at `point`.
  static Vec3 TotalWindAt(const Vec3& point, double time);

  static const std::vector<WindZone*>& All();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
