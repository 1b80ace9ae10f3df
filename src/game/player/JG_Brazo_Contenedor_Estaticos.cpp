/*
 * Registers the record tying an object of the arm to its pose, used when Activar gets no item.
 */
#include "game/player/JG_Brazo_Contenedor_Estaticos.h"
#include "platform/core/TypeRegistration.h"

void JG_Brazo_Contenedor_Estaticos::Reflect(engine::TypeBuilder<JG_Brazo_Contenedor_Estaticos>& t) {
  t.Field("nombrePosicionAnimacion", &JG_Brazo_Contenedor_Estaticos::nombrePosicionAnimacion).Field("objeto", &JG_Brazo_Contenedor_Estaticos::objeto);
}
VG_REGISTER_RECORD(JG_Brazo_Contenedor_Estaticos);
