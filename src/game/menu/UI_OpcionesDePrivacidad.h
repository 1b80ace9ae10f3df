// The privacy panel of the menu: the player allows or refuses personalised adverts. The choice
// is saved at once and reaches the adverts service at the next start of the game.
#pragma once

#include "platform/core/Component.h"

class UI_OpcionesDePrivacidad : public engine::Component {
  VG_COMPONENT(UI_OpcionesDePrivacidad, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_OpcionesDePrivacidad>& t);

  engine::Ref<engine::GameObject> panelOpcionesDePrivacidad;

  void Activar_OpcionesDePrivacidad();
  void Desactivar_OpcionesDePrivacidad();
  void Boton_Aceptar();
  void Boton_Rechazar();
};
