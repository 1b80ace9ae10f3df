// How the two viewers of the `tienda` panel (skins and achievements) open and close: the
// viewer's camera, the menu's whoosh and selection sounds, and its panel fading in; Escape closes
// an open viewer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/ui/CanvasGroup.h"

class UI_AparicionVisor {
 public:
  /// `visor` runs the fade; `camara`, `grupo` and `visualizando` are its fields, read at every use.
  /// `visualizando` is true while the panel fades in.
  UI_AparicionVisor(engine::Component& visor, engine::Ref<engine::GameObject>& camara,
                    engine::Ref<engine::CanvasGroup>& grupo, bool& visualizando, float segundosAparecer)
      : visor_(visor), camara_(camara), grupo_(grupo), visualizando_(visualizando), segundos_(segundosAparecer) {}
  UI_AparicionVisor(const UI_AparicionVisor&) = delete;
  UI_AparicionVisor& operator=(const UI_AparicionVisor&) = delete;

  /// Whether the viewer may show something now: it is active and not still fading in.
  bool PuedeAbrir() const { return !visualizando_ && visor_.gameObject()->activeInHierarchy(); }
  /// Once the caller has filled its texts and models: the viewer open, its camera on, the opening
  /// sounds, taps caught by the panel, and the fade started again.
  void Abrir();
  /// The camera off and the panel hidden at once; with the closing sound when asked.
  void Cerrar(bool reproducirSonidoCerrar);
  /// Escape closes an open viewer, with its sound.
  void Update();
  bool IsAbierto() const { return abierto_; }

 private:
  engine::Sequence Aparecer();

  engine::Component& visor_;
  engine::Ref<engine::GameObject>& camara_;
  engine::Ref<engine::CanvasGroup>& grupo_;
  bool& visualizando_;
  float segundos_;
  engine::SequenceHandle mostrar_;
  bool abierto_ = false;
};
