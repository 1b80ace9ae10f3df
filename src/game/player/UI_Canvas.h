// The game screen's canvas: it holds the context buttons and shows the set that fits what the
// player is doing, and it holds the two message boxes.
#pragma once

#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/UI_Observacion.h"
#include "game/interaction/UI_Observacion_2.h"
#include "game/player/Boton.h"
#include "platform/core/Component.h"

class UI_Canvas : public engine::Component {
  VG_COMPONENT(UI_Canvas, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Canvas>& t);
  /// The scene's canvas: the latest one created.
  static inline engine::Ref<UI_Canvas> canvas;

  std::vector<Boton> botones;
  engine::Ref<UI_Observacion> observacion;
  engine::Ref<UI_Observacion_2> observacion_2;

  /// Hides every button (darkening those that ask for it).
  void DesactivarBotones();
  /// Shows every button whose action is in `acciones`, after hiding all when asked. Showing
  /// does not light a button: its own rule does.
  void ActivarBotones(const std::vector<IT_Interactivo::Acciones>& acciones, bool desactivarBotones);
  /// The walking set, straight through the canvas.
  void ActivarBotonesPredeterminados() { ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true); }

  void Awake() override;
  void Start() override;
};
