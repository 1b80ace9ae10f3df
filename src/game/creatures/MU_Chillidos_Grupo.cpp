/*
 * Tells the type registry about a group's clip list, under the name "audios".
 */
#include "game/creatures/MU_Chillidos_Grupo.h"

#include "platform/core/TypeRegistration.h"

void MU_Chillidos_Grupo::Reflect(engine::TypeBuilder<MU_Chillidos_Grupo>& t) {
  t.Field("audios", &MU_Chillidos_Grupo::audios);
}
VG_REGISTER_RECORD(MU_Chillidos_Grupo);
