/*
 * Adds to the pickup a watch on where the bone lies: Recordar runs once at the start, before
 * Vigilar checks it from Update each frame.
 */
#include "game/puzzles/puzzle6/Hueso.h"

#include "platform/core/TypeRegistration.h"

void Hueso::Reflect(engine::TypeBuilder<Hueso>& t) { t.Field("_recodigo", &Hueso::_recodigo); }
VG_REGISTER_COMPONENT(Hueso);

void Hueso::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
  recuperable_.Recordar(*this);
}

void Hueso::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Acciones::Recoger) _recodigo = true;
}
