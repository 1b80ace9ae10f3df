// The message box of the game screen: objects speak to the player through it for a few seconds.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_Observacion : public engine::Component {
  VG_COMPONENT(UI_Observacion, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Observacion>& t);

  /// The panel behind the text (this object's image).
  engine::Ref<engine::UiImage> imagen;
  /// The first text label among the children.
  engine::Ref<engine::Text> texto;
  /// The display started last; empty before the first message.
  engine::SequenceHandle iniciarObservacion;

  /// Shows `t` after 0.25 s for 3.5 s, replacing whatever message was on its way.
  void Observar(std::string t);
  /// Ends the current message at once (nothing happens before the first one).
  void DetenerObservacion();
  /// Hides the panel and the text, and empties it.
  void RestaurarTexto();

  void Awake() override;

 protected:
  void Iniciar(std::string t, float tiempo);

 private:
  engine::Sequence Mostrar(std::string t, float tiempo);
};
