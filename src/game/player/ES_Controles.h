// The dispatcher of the context buttons: every press and release goes through Click, which hands
// the action to the object looked at, the item in the hand or the object in use. It also reads
// the keys that stand in for the buttons on a device with a keyboard.
#pragma once

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class ES_Controles : public engine::Component {
  VG_COMPONENT(ES_Controles, engine::Component)
 public:
  using Acciones = IT_Interactivo::Acciones;
  static void Reflect(engine::TypeBuilder<ES_Controles>& t);
  /// The scene's dispatcher: the latest one created.
  static inline engine::Ref<ES_Controles> controles;

  /// Actions meant for the object under the gaze; the player's gaze dispatcher is the one
  /// receiver.
  engine::Event<Acciones, bool> interaccionar_Click;

  /// Routes one press (`seSolto` false) or release (true). A value outside the actions is
  /// ignored.
  void Click(Acciones accion, bool seSolto);

  void Awake() override;
  void Update() override;

 private:
  void ClickNumero(int32_t accion, bool seSolto);
  void Teclado();
};
