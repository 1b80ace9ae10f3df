#include "game/core/ES_Datos_Contenido.h"

void ES_Datos_Contenido::Reflect(engine::TypeBuilder<ES_Datos_Contenido>&) {}
VG_REGISTER_COMPONENT(ES_Datos_Contenido);
