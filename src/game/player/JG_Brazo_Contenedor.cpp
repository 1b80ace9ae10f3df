/*
 * Registers the record tying a single item to its pose; JG_Brazo::Activar searches these before
 * those for kinds.
 */
#include "game/player/JG_Brazo_Contenedor.h"
#include "platform/core/TypeRegistration.h"

#include "game/interaction/IT_Recogible.h"

void JG_Brazo_Contenedor::Reflect(engine::TypeBuilder<JG_Brazo_Contenedor>& t) {
  t.Field("nombrePosicionAnimacion", &JG_Brazo_Contenedor::nombrePosicionAnimacion).Field("elemento", &JG_Brazo_Contenedor::elemento);
}
VG_REGISTER_RECORD(JG_Brazo_Contenedor);
