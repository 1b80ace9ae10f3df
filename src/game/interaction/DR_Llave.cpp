#include "game/interaction/DR_Llave.h"

VG_REGISTER_COMPONENT(DR_Llave);
