// The menu's comic button: shows the comic over the menu with its music, and brings the menu back
// when the comic ends or the back key is pressed.
#pragma once

#include "game/menu/UI_Diapositivas.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

class UI_Ver_Comic : public engine::Component {
  VG_COMPONENT(UI_Ver_Comic, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Ver_Comic>& t);

  engine::Ref<engine::Canvas> canvasComic;
  engine::Ref<engine::Canvas> canvasMenu;
  engine::Ref<UI_Diapositivas> diapositivas;
  bool _comicActivado = false;
  engine::Ref<engine::AudioSource> musicaComic;
  /// A group of the menu's mixer, whose mixer exposes "MenuAmbiente_Volumen".
  engine::AudioMixerGroup* audioMixerGroup = nullptr;

  void Activar_Comic();
  void Desactivar_Comic();

  void Start() override;
  void Update() override;

 private:
  void VolumenAmbiente(float db);
};
