#include "game/interaction/OJ_Posicion_ParaTirar.h"

VG_REGISTER_COMPONENT(OJ_Posicion_ParaTirar);
