// Keeps an object at another's position and heading: the rig of the opening and the death stays
// on the player, level, however the player's head tilts.
#pragma once

#include "platform/core/Component.h"

class EX_CopiarTransform_Eje_Y : public engine::Component {
  VG_COMPONENT(EX_CopiarTransform_Eje_Y, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EX_CopiarTransform_Eje_Y>& t);

  /// Whose position is copied.
  engine::Ref<engine::GameObject> objetivoPosicion;
  /// Whose heading (rotation about the vertical) is copied; the other two angles stay 0.
  engine::Ref<engine::GameObject> objetivoRotacion;
  bool copiando = true;

  /// Once: own position and heading taken from `t`.
  void AsignarTransform(engine::Transform* t);

  void Update() override;
};
