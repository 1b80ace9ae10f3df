/*
 * Registers the clutter spot's type, which has no fields or behaviour.
 */
#include "game/interaction/OJ_Posicion_ParaTirar.h"

#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(OJ_Posicion_ParaTirar);
