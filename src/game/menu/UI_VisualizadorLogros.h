// The achievement card viewer of the `tienda` panel: one card in large with its name and texts;
// for a power won from the chest (or the golden egg) also the button that makes it active for
// the next game. Its change event makes every card look at its state again.
#pragma once

#include <cstdint>

#include "game/menu/UI_AparicionVisor.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_VisualizadorSkins;

class UI_VisualizadorLogros : public engine::Component {
  VG_COMPONENT(UI_VisualizadorLogros, engine::Component)
 public:
  enum class Configuracion : int32_t { Poder = 0, HuevoDeOro = 1, Solo_Ver = 2 };
  static void Reflect(engine::TypeBuilder<UI_VisualizadorLogros>& t);

  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::GameObject> camara;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> ui_nombre;
  engine::Ref<engine::Text> ui_descripcion;
  /// The large card; it shows the achievement's picture.
  engine::Ref<engine::UiImage> meshRenderer_Logro;
  engine::Ref<engine::GameObject> jugar_Y_Probar;
  Configuracion configuracion = Configuracion::Solo_Ver;
  bool _visualizando = false;
  int32_t _index = 0;

  engine::Event<> visualizador_Logros_Aplicar_Cambios;

  void Configurar(int32_t index, Configuracion c);
  void ConfigurarNumero(int32_t index, int32_t c) { Configurar(index, static_cast<Configuracion>(c)); }
  void Visualizar_Logro(int32_t index);
  void Cerrar(bool reproducirSonidoCerrar);
  void Utilizar_Logro();
  void Desactivar_Logros();
  bool IsAbierto() const { return aparicion_.IsAbierto(); }

  void Start() override;
  void Update() override;

 private:
  UI_AparicionVisor aparicion_{*this, camara, canvasGroup, _visualizando, 1.0f};
};

VG_ENUM(UI_VisualizadorLogros::Configuracion, {{0, "Poder"}, {1, "HuevoDeOro"}, {2, "Solo_Ver"}});
