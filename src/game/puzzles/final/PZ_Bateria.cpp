/*
 * Registers the battery component, whose small behaviour sits in its header.
 */
#include "game/puzzles/final/PZ_Bateria.h"

#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(PZ_Bateria);
