// The content catalogue of skins and achievements. It sits on the game state's persistent object;
// its entries come with the catalogue's own issue, until then it only marks where they live.
#pragma once

#include "platform/core/Component.h"

class ES_Datos_Contenido : public engine::Component {
  VG_COMPONENT(ES_Datos_Contenido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_Datos_Contenido>& t);
};
