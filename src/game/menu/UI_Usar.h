// The skin viewer's button panel: "use" for an unlocked skin not in use, the "in use" mark for
// the one in use, nothing for a locked skin.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class UI_VisualizadorSkins;

class UI_Usar : public engine::Component {
  VG_COMPONENT(UI_Usar, engine::Component)
 public:
  enum class EstadoBoton : int32_t { Usar = 0, Usando = 1, Desactivar = 2 };
  static void Reflect(engine::TypeBuilder<UI_Usar>& t);

  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::GameObject> boton_Usar;
  engine::Ref<engine::GameObject> boton_Usando;
  EstadoBoton estado = EstadoBoton::Desactivar;

  void Click(EstadoBoton estadoBoton);
  void Boton_Usar() { Click(EstadoBoton::Usar); }
  void Boton_Usando() { Click(EstadoBoton::Usando); }
  void Desactivar_Botones() { Asigar_Estado(EstadoBoton::Desactivar); }
  void Asigar_Estado(EstadoBoton estadoBoton);
};

VG_ENUM(UI_Usar::EstadoBoton, {{0, "Usar"}, {1, "Usando"}, {2, "Desactivar"}});
