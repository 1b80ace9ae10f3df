#include "game/puzzles/final/PZ_Bateria.h"

VG_REGISTER_COMPONENT(PZ_Bateria);
