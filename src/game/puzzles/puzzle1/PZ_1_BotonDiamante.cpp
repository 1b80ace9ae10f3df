/*
 * Registers the diamond button component, whose small behaviour sits in its header.
 */
#include "game/puzzles/puzzle1/PZ_1_BotonDiamante.h"

VG_REGISTER_COMPONENT(PZ_1_BotonDiamante);
