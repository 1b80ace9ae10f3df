/*
 * Registers the key's class with the engine; it adds no behaviour.
 */
#include "game/interaction/DR_Llave.h"

#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(DR_Llave);
