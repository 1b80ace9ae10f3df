// The wind zones the scene tools' wind command strengthens or calms together, and by how much.
// The tools apply it (docs/scenes.md, "Scene tools"); the night only keeps it.
#pragma once

#include <vector>

#include "platform/animation/WindZone.h"
#include "platform/core/Component.h"

class WindZoneController : public engine::Component {
  VG_COMPONENT(WindZoneController, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<WindZoneController>& t);

  std::vector<engine::Ref<engine::WindZone>> windZones;
  /// The factor "Aplicar" multiplies each zone's radius and strengths by.
  float valor = 1.0f;
};
