// One tile of the skins grid: the skin's picture, dimmed while locked, with a tick on the skin
// in use. A tap opens the viewer on it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UiImage.h"

class UI_VisualizadorSkins;
class UI_Usar;

class UI_Skin : public engine::Component {
  VG_COMPONENT(UI_Skin, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Skin>& t);

  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  int32_t tipoSkin = 0;
  int32_t skinIndex = 0;
  engine::Ref<UI_Usar> usar;
  engine::Ref<engine::UiImage> tick;
  engine::Ref<engine::UiImage> imagen;
  engine::Color colorActivado{1, 1, 1, 1};
  engine::Color colorDesactivado{0.3f, 0.3f, 0.3f, 1};
  bool _desbloqueada = false;
  bool _seleccionada = false;

  void Comprobar_Desbloqueo();
  void Boton_VisualizarSkin();

  void Awake() override;
};
