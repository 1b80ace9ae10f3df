/*
 * Spins the key by a frame-timed yaw in Update until Interaccionar sees the first pick-up action
 * and sets _recodigo, which stops the turning for good.
 */
#include "game/puzzles/puzzle2/PZ_2_Llave.h"

#include "platform/core/Transform.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_2_Llave::Reflect(engine::TypeBuilder<PZ_2_Llave>& t) {
  t.Field("_recodigo", &PZ_2_Llave::_recodigo);
}
VG_REGISTER_COMPONENT(PZ_2_Llave);

void PZ_2_Llave::Update() {
  if (_recodigo) return;
  // Scaled by frame time: 0.02 s gives 1.6 degrees.
  transform().Rotate({0, velocidadRotacion * engine::Time::deltaTime(), 0}, true);
}

void PZ_2_Llave::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Acciones::Recoger) _recodigo = true;
}
