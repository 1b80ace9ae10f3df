// The crouch button: crouches, or stands up when there is room, and shows which it is.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/ui/UiImage.h"

class UI_Agacharse : public engine::Component {
  VG_COMPONENT(UI_Agacharse, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Agacharse>& t);
  engine::Ref<engine::FirstPersonController> controlador;
  engine::Ref<engine::UiImage> imagen;
  /// Pictures of a standing and a crouching man.
  std::string hombreParado;
  std::string hombreAgachado;

  /// Shows the picture that matches the controller.
  void ActualizarImagen();

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
};
