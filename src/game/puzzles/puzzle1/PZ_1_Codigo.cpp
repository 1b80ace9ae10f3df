/*
 * Registers the code paper component, whose small behaviour sits in its header.
 */
#include "game/puzzles/puzzle1/PZ_1_Codigo.h"

#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(PZ_1_Codigo);
