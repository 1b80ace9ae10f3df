/*
 * Adds only a start-up visibility and a taken flag to the pickup; both overrides run the base
 * version first, so taking and holding stay its work.
 */
#include "game/puzzles/puzzle6/Pala_Para_Tumba.h"

#include "platform/core/TypeRegistration.h"

void Pala_Para_Tumba::Reflect(engine::TypeBuilder<Pala_Para_Tumba>& t) { t.Field("_recodigo", &Pala_Para_Tumba::_recodigo); }
VG_REGISTER_COMPONENT(Pala_Para_Tumba);

void Pala_Para_Tumba::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
}

void Pala_Para_Tumba::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Acciones::Recoger) _recodigo = true;
}
