// The menu's settings button: shows and hides the settings panel.
#pragma once

#include "platform/core/Component.h"

class UI_Boton_Ajustes : public engine::Component {
  VG_COMPONENT(UI_Boton_Ajustes, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Ajustes>& t);

  engine::Ref<engine::GameObject> ajustes;

  void Abrir_Ajustes();
  void Cerrar_Ajustes();
};
