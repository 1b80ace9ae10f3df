/*
 * Moves a clutter item to a random free spot as it starts and gives it a random turn.
 */
#include "game/interaction/OJ_ParaTirar.h"

#include "game/interaction/OJ_Contenido.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(OJ_ParaTirar);

void OJ_ParaTirar::Inicializar_Start() {
  // The base steps come first, so the clutter spot decides the final position.
  IT_Recogible::Inicializar_Start();
  OJ_Contenido* registro = posiciones.Get();
  engine::Transform* spot = registro ? registro->ObtenerPosicion_ParaTirar() : nullptr;
  if (!spot) {
    engine::Log::Error(gameObject()->Path() + ": no clutter spot is left; the item stays where the scene put it");
    return;
  }
  transform().SetPosition(spot->position());
  const engine::Vec3 e = transform().eulerAngles();
  // Only y is drawn, within 90 degrees either way; x and z keep their tilt.
  transform().SetEulerAngles({e.x, engine::Random::Range(-90.0f, 90.0f), e.z});
}
