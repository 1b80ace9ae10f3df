/*
 * Spins the key from Update until Interaccionar sees the first take, which ends the turning for
 * good.
 */
#include "game/puzzles/puzzle6/Llave_Cobertizo.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void Llave_Cobertizo::Reflect(engine::TypeBuilder<Llave_Cobertizo>& t) {
  t.Field("_recodigo", &Llave_Cobertizo::_recodigo);
}
VG_REGISTER_COMPONENT(Llave_Cobertizo);

void Llave_Cobertizo::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
}

void Llave_Cobertizo::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Acciones::Recoger) _recodigo = true;
}

void Llave_Cobertizo::Update() {
  if (_recodigo) return;
  const engine::Vec3 e = transform().eulerAngles();
  // Scaled by the frame time, so the speed holds at any frame rate: a full turn takes 360 / 80 =
  // 4.5 s.
  transform().SetEulerAngles({e.x, e.y + velocidadRotacion * engine::Time::deltaTime(), e.z});
}
