// What the scene tools' lighting commands found in the scene and decided for it: which objects
// stand still for the prepared lighting and which move. The tools fill it; the night only keeps
// it (docs/scenes.md, "Scene tools").
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

/// The interactive objects and positions are held by their objects: their classes live in the
/// layer above this one.
class IluminacionTemporal : public engine::Component {
  VG_COMPONENT(IluminacionTemporal, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IluminacionTemporal>& t);

  /// Every interactive object of the scene.
  std::vector<engine::Ref<engine::GameObject>> objetos;
  /// The interactive objects that are not pickups.
  std::vector<engine::Ref<engine::GameObject>> lista;
  std::vector<engine::Ref<engine::Camera>> lista2;
  /// Every object position (`OJ_Posicion`).
  std::vector<engine::Ref<engine::GameObject>> lista3;
  std::vector<engine::Ref<engine::Light>> lista4;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
};
