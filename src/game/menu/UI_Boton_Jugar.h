// The menu's play button: hands the chosen difficulty to the game state and loads the comic.
#pragma once

#include "game/core/ES_EscenaCargando.h"
#include "game/menu/UI_Seleccion_Dificultad.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

class UI_Boton_Jugar : public engine::Component {
  VG_COMPONENT(UI_Boton_Jugar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Jugar>& t);

  engine::Ref<ES_EscenaCargando> cargadorEscena;
  engine::Ref<UI_Seleccion_Dificultad> seleccionDificultad;
  engine::Ref<engine::Canvas> canvasMenu;
  engine::Ref<engine::Canvas> canvasComic;
  bool _cargando = false;

  /// Ignored while a load it started is under way.
  void Boton_Jugar();
};
