// The player's control settings: look sensitivity on each axis, inverted vertical look, a
// left-handed layout (stick on the right, buttons mirrored) and a stick fixed in place. Kept in
// the settings file and applied the moment they change.
#pragma once

#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"
#include "game/player/UI_Joystick.h"
#include "game/player/UI_PanelMirar.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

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
  /// One press of a panel's + or - button.
  static constexpr float pasoSensibilidad = 0.05f;

  engine::Ref<UI_PanelMirar> panelMirar;
  engine::Ref<UI_Joystick> joystick;
  /// The widgets mirrored for the left hand: everything under this object...
  engine::Ref<engine::GameObject> disposicion;
  /// ...except these and what lies under them (the settings panel reads left to right).
  std::vector<engine::Ref<engine::GameObject>> sinEspejar;

  /// The settings panel, hidden until its button opens it, and its value labels.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> textoSensibilidadX;
  engine::Ref<engine::Text> textoSensibilidadY;
  engine::Ref<engine::Text> textoInvertirY;
  engine::Ref<engine::Text> textoZurdo;
  engine::Ref<engine::Text> textoJoystickFijo;
  /// The panel's captions, each the text of its key in the player's language.
  std::vector<engine::Ref<engine::Text>> etiquetas;
  std::vector<std::string> clavesEtiquetas;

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

  // The panel's buttons.
  void AbrirPanel();
  void CerrarPanel();
  void SubirSensibilidadX() { AsignarSensibilidadX(Paso(sensibilidadX, +1)); }
  void BajarSensibilidadX() { AsignarSensibilidadX(Paso(sensibilidadX, -1)); }
  void SubirSensibilidadY() { AsignarSensibilidadY(Paso(sensibilidadY, +1)); }
  void BajarSensibilidadY() { AsignarSensibilidadY(Paso(sensibilidadY, -1)); }
  void AlternarInvertirY() { AsignarInvertirY(!invertirY); }
  void AlternarZurdo() { AsignarZurdo(!zurdo); }
  void AlternarJoystickFijo() { AsignarJoystickFijo(!joystickFijo); }

  void Start() override;

 private:
  static float Paso(float valor, int sentido);
  void MostrarValores();
  void Aplicar();
  void Espejar();
  /// How the widgets are laid out now: mirrored or not.
  bool espejado_ = false;
  TablaDeTextos textos_;
};
