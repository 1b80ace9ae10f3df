// The menu's start button: fades the main panel out and the start panel (difficulty and play)
// in, and back. Either fade can be turned round at any moment from the opacities it reached.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/CanvasGroup.h"

class UI_Boton_Empezar : public engine::Component {
  VG_COMPONENT(UI_Boton_Empezar, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton_Empezar>& t);

  static constexpr float segundosAbrir = 0.8f;
  static constexpr float segundosCerrar = 0.5f;

  engine::Ref<engine::CanvasGroup> canvasGroupInicio;
  engine::Ref<engine::CanvasGroup> canvasGroupEmpezar;
  engine::SequenceHandle abrir_Panel_Empezar;
  engine::SequenceHandle cerrar_Panel_Empezar;
  engine::Ref<engine::GameObject> flechaVolver;

  /// The start panel with or without its back arrow (the card viewer opens it without).
  void AbrirPanelEmpezar(bool conFlechaVolver);
  void CerrarPanelEmpezar();
  /// The back arrow.
  void FlechaCerrar() { CerrarPanelEmpezar(); }
  bool Abierto() const { return abierto_; }

 private:
  engine::Sequence Fundido(float inicioDestino, float empezarDestino, float segundos, engine::SequenceHandle* propio);
  void Detener();
  bool abierto_ = false;
};
