/*
 * Registers the cross component, whose behaviour is inline in its header.
 */
#include "game/puzzles/puzzle2/PZ_2_Cruz.h"

#include "platform/core/TypeRegistration.h"

VG_REGISTER_COMPONENT(PZ_2_Cruz);
