#include "game/enemy/EN_Ojos.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void EN_Ojos::Reflect(engine::TypeBuilder<EN_Ojos>& t) { t.Field("mirada", &EN_Ojos::mirada); }
VG_REGISTER_COMPONENT(EN_Ojos);

void EN_Ojos::LateUpdate() {
  engine::GameObject* m = mirada.Get();
  if (!m) return;
  // The doll's eyes are modelled looking along their own forward axis, so no turn after the look.
  transform().LookAt(m->transform().position(), transform().up());
}
