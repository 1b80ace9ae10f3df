// The set of plush toys: when the scene starts it draws the wished one and gives each toy a
// colour from a shuffled list, which the scanner door's light shows.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class PZ_3_Peluche;
class PZ_3_Puerta;

class PZ_3_Peluches : public engine::Component {
  VG_COMPONENT(PZ_3_Peluches, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PZ_3_Peluches>& t);

  engine::Ref<PZ_3_Puerta> puerta;
  std::vector<engine::Ref<PZ_3_Peluche>> peluches;
  std::vector<engine::Material> materiales;
  int32_t _pelucheSeleccionado = 0;
  std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
  std::vector<engine::Material> _materialesDesordenados;

  void Awake() override;
  void Start() override;
};
