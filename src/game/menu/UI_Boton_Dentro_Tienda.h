// A section tab of the `tienda` panel (skins or achievements): shows its section, hides the other
// and lights its own tab's graphics while dimming the other tab's.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

class UI_Boton_Dentro_Tienda : public engine::Component {
  VG_COMPONENT(UI_Boton_Dentro_Tienda, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Dentro_Tienda>& t);

  engine::Ref<engine::GameObject> estaSeccion;
  engine::Ref<engine::GameObject> otraSeccion;
  bool seleccionadoPorDefecto = false;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonEstaSeccion;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonOtraSeccion;
  engine::Color colorDeseleccionado{0.35f, 0.35f, 0.35f, 1};

  void Seleccionar();
  void Start() override;
};
