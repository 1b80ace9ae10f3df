// A skinned object (the hat, the shotgun, a door, the toy doll, the cinema screen, the drone):
// when its scene starts it puts on the picture of the skin in use for its kind, on every
// material of its own renderer and of the renderers below it (an object of several parts, like
// the doll, wears the skin on all of them).
#pragma once

#include <vector>

#include "game/core/ES_Datos_Controlador.h"
#include "platform/core/Component.h"
#include "platform/render/MeshRenderer.h"

/// What a skinned object offers: dress it in the skin in use.
class IN_ISkin {
 public:
  virtual ~IN_ISkin() = default;
  virtual void Cargar_Skin() = 0;
};

class ES_ExtrasSkin : public engine::Component, public IN_ISkin {
  VG_COMPONENT(ES_ExtrasSkin, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_ExtrasSkin>& t);

  ES_Datos_Controlador::TipoSkin tipoSkin = ES_Datos_Controlador::TipoSkin::Gorro;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Every renderer that wears the skin: its own and those of its parts.
  std::vector<engine::Ref<engine::MeshRenderer>> materiales;

  void Cargar_Skin() override;

  void Awake() override;
  void Start() override { Cargar_Skin(); }
};
