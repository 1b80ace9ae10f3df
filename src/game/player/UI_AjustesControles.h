// The player's control settings: look sensitivity on each axis, inverted vertical look, a
// left-handed layout (stick on the right, buttons mirrored) and a stick fixed in place. Kept in
// the settings file and applied the moment they change.
#pragma once

#include <string>

#include "game/player/UI_Joystick.h"
#include "game/player/UI_PanelMirar.h"
#include "platform/core/Component.h"

class UI_AjustesControles : public engine::Component {
  VG_COMPONENT(UI_AjustesControles, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_AjustesControles>& t);

  /// Keys in the settings file.
  static inline const std::string claveSensibilidadX = "controlesSensibilidadX";
  static inline const std::string claveSensibilidadY = "controlesSensibilidadY";
  static inline const std::string claveInvertirY = "controlesInvertirY";
  static inline const std::string claveZurdo = "controlesZurdo";
  static inline const std::string claveJoystickFijo = "controlesJoystickFijo";
  /// Sensitivities outside this range (degrees per canvas unit) are refused.
  static constexpr float sensibilidadMinima = 0.02f;
  static constexpr float sensibilidadMaxima = 2.0f;
  static constexpr float sensibilidadPredeterminada = 0.2f;

  engine::Ref<UI_PanelMirar> panelMirar;
  engine::Ref<UI_Joystick> joystick;
  /// The widgets mirrored for the left hand: every child of this object.
  engine::Ref<engine::GameObject> disposicion;

  float sensibilidadX = sensibilidadPredeterminada;
  float sensibilidadY = sensibilidadPredeterminada;
  bool invertirY = false;
  bool zurdo = false;
  bool joystickFijo = false;

  void AsignarSensibilidadX(float valor);
  void AsignarSensibilidadY(float valor);
  void AsignarInvertirY(bool valor);
  void AsignarZurdo(bool valor);
  void AsignarJoystickFijo(bool valor);
  /// Reads every setting from the settings file and applies it.
  void Cargar();

  void Start() override { Cargar(); }

 private:
  void Aplicar();
  void Espejar();
  /// How the widgets are laid out now: mirrored or not.
  bool espejado_ = false;
};
