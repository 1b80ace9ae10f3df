// The banner that tells the player an achievement was earned, in whatever scene they are: the
// card's picture and name slide in at the top of the screen, stay a moment and go. One for the
// whole run, on its own canvas; a copy brought by a later load of the menu removes itself.
#pragma once

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class UI_VisualizadorLogros;

class UI_GanarLogros : public engine::Component {
  VG_COMPONENT(UI_GanarLogros, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_GanarLogros>& t);

  static inline engine::Ref<UI_GanarLogros> ganarLogros;
  static constexpr float segundosVisible = 3.0f;

  /// Optional: a controller with a state "Animacion" played as the banner shows.
  engine::Ref<engine::Animator> animator;
  /// The banner's object, hidden when idle, and what it shows.
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::CanvasGroup> grupo;
  engine::Ref<engine::UiImage> imagen;
  engine::Ref<engine::Text> nombre;
  /// The banner's caption, in the language of the catalogue's texts.
  engine::Ref<engine::Text> titulo;
  engine::Ref<UI_VisualizadorLogros> visualizadorLogros;
  /// Achievement shown last (-1 none); how many banners this run has shown.
  int32_t ultimoLogro = -1;
  int32_t bannersMostrados = 0;

  void GanarLogro(int32_t indexLogro);
  void Desactivarse();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Sequence Mostrar();
  engine::SequenceHandle mostrar_;
  engine::Scene* escena_ = nullptr;
};
