/*
 * Registers a group of takes with its one field, `audios`.
 */
#include "game/enemy/EN_Voces_Grupo.h"

#include "platform/core/TypeRegistration.h"

void EN_Voces_Grupo::Reflect(engine::TypeBuilder<EN_Voces_Grupo>& t) { t.Field("audios", &EN_Voces_Grupo::audios); }
VG_REGISTER_RECORD(EN_Voces_Grupo);
