// The screen overlay: a black image shown over everything and then hidden, at once or fading,
// when the player is placed, after a duct move and when the player is caught.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_Canvas_Dinamico : public engine::Component {
  VG_COMPONENT(UI_Canvas_Dinamico, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Canvas_Dinamico>& t);

  /// The scene's overlay: the latest one created.
  static inline engine::Ref<UI_Canvas_Dinamico> canvas_dinamico;

  engine::Ref<engine::UiImage> fondoNegro;
  engine::Ref<engine::Text> horaActual;
  /// The latest hide sequence; each one clears it when it ends.
  engine::SequenceHandle desaparecer;

  /// Shows `ui` and hides it after `segundosParaDesaparecer`: smoothly (from opaque black to
  /// transparent over `segundosSuavidad`) or at once. A negative wait leaves it untouched. A
  /// call while a hide runs starts a second one beside it.
  void Aparecer(engine::Ref<engine::UiImage> ui, float segundosParaDesaparecer, bool desaparecerSuavemente,
                float segundosSuavidad);
  /// Aparecer on the black image (for scripts and animation events).
  void AparecerFondoNegro(float segundosParaDesaparecer, bool desaparecerSuavemente, float segundosSuavidad);

  void Awake() override;

 private:
  engine::Sequence DesaparecerSuavemente(engine::Ref<engine::UiImage> ui, float segundos, float segundosSuavidad);
  engine::Sequence DesaparecerDeGolpe(engine::Ref<engine::UiImage> ui, float segundos);
};
