// The menu's button to the `tienda` panel (skins, achievements and the chest): fades the panel in,
// lowers the menu's ambience and stops drawing the menu's 3D scene behind it.
#pragma once

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

class UI_Boton_Tienda : public engine::Component {
  VG_COMPONENT(UI_Boton_Tienda, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Tienda>& t);

  static constexpr float segundosAbrir = 0.45f;
  static constexpr float volumenAbierta = -20.0f;
  static constexpr float volumenCerrada = -10.0f;

  engine::Ref<engine::CanvasGroup> tienda;
  engine::Ref<engine::Camera> camaraDesactivar;
  /// A group of the menu's mixer, whose mixer exposes "MenuAmbiente_Volumen".
  engine::AudioMixerGroup* audioMixerGroup = nullptr;
  bool _activada = false;

  /// The tap: ignored while the panel is opening or open.
  void AbrirTienda();
  void CerrarTienda();

  void Start() override;

 private:
  engine::Sequence Aparecer();
  engine::SequenceHandle aparecer_;
};
