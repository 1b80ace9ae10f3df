/*
 * Registers the list of screech groups with the type registry as "chillar".
 */
#include "game/creatures/MU_Voces_Contenido.h"

#include "platform/core/TypeRegistration.h"

void MU_Voces_Contenido::Reflect(engine::TypeBuilder<MU_Voces_Contenido>& t) {
  t.Field("chillar", &MU_Voces_Contenido::chillar);
}
VG_REGISTER_RECORD(MU_Voces_Contenido);
