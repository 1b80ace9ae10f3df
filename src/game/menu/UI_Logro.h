// One achievement card of the grid: its picture, dimmed until earned. A tap opens the viewer on
// it; locked cards can be looked at too.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UiImage.h"

class UI_VisualizadorLogros;

class UI_Logro : public engine::Component {
  VG_COMPONENT(UI_Logro, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Logro>& t);

  engine::Ref<UI_VisualizadorLogros> visualizadorLogros;
  int32_t logroIndex = 0;
  engine::Ref<engine::UiImage> imagen;
  engine::Color colorActivado{1, 1, 1, 1};
  engine::Color colorDesactivado{0.3f, 0.3f, 0.3f, 1};
  bool _desbloqueada = false;

  void Comprobar_Desbloqueo();
  void Bloqueada();
  void Desbloqueada();
  void Boton_VisualizarLogro();
  void Boton_VisualizarPoder();
  void Boton_VisualizarHuevoDeOro();

  void Awake() override;
};
