/*
 * Registers the record tying a kind of item to its pose, the fallback when no record names the
 * item itself.
 */
#include "game/player/JG_Brazo_Contenedor_Repetidos.h"
#include "platform/core/TypeRegistration.h"

#include "game/interaction/IT_Recogible.h"

void JG_Brazo_Contenedor_Repetidos::Reflect(engine::TypeBuilder<JG_Brazo_Contenedor_Repetidos>& t) {
  t.Field("nombrePosicionAnimacion", &JG_Brazo_Contenedor_Repetidos::nombrePosicionAnimacion).Field("elemento", &JG_Brazo_Contenedor_Repetidos::elemento);
}
VG_REGISTER_RECORD(JG_Brazo_Contenedor_Repetidos);
