// The menu's difficulty chooser: five buttons indexed by difficulty value, one highlighted.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"

class UI_Seleccion_Dificultad : public engine::Component {
  VG_COMPONENT(UI_Seleccion_Dificultad, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Seleccion_Dificultad>& t);

  std::vector<engine::Ref<engine::UiImage>> botones;           ///< by Dificultad value
  std::vector<engine::Ref<engine::Shadow>> sombraBotones;      ///< the shadow effect of each button
  std::vector<engine::Ref<engine::GameObject>> dificultades_Informacion;
  int32_t dificultad = 3;
  engine::Color colorSeleccionado{1, 1, 1, 1};
  engine::Color colorDeseleccionado{0.25f, 0.25f, 0.25f, 1};

  void Start() override;
  /// Bound to the five buttons, each passing its difficulty value.
  void Dificultad_Seleccionada(int32_t valor);
};
