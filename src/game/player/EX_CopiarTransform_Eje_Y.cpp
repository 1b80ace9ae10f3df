/*
 * Moves its object to the position and yaw of others, every frame while copiando is set or once
 * through AsignarTransform.
 */
#include "game/player/EX_CopiarTransform_Eje_Y.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void EX_CopiarTransform_Eje_Y::Reflect(engine::TypeBuilder<EX_CopiarTransform_Eje_Y>& t) {
  t.Field("objetivoPosicion", &EX_CopiarTransform_Eje_Y::objetivoPosicion)
      .Field("objetivoRotacion", &EX_CopiarTransform_Eje_Y::objetivoRotacion)
      .Field("copiando", &EX_CopiarTransform_Eje_Y::copiando);
}
VG_REGISTER_COMPONENT(EX_CopiarTransform_Eje_Y);

void EX_CopiarTransform_Eje_Y::Update() {
  if (!copiando) return;
  // The two targets are independent, so an empty one leaves its part of the transform as it was.
  if (engine::GameObject* p = objetivoPosicion.Get()) transform().SetPosition(p->transform().position());
  if (engine::GameObject* r = objetivoRotacion.Get()) transform().SetEulerAngles({0, r->transform().eulerAngles().y, 0});
}

// Works whatever copiando says, which lets a paused rig be placed by hand.
void EX_CopiarTransform_Eje_Y::AsignarTransform(engine::Transform* t) {
  if (!t) return;
  transform().SetPosition(t->position());
  transform().SetEulerAngles({0, t->eulerAngles().y, 0});
}
