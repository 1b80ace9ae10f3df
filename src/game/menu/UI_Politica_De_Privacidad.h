// The button that opens the privacy policy in the system's browser, through the platform's URL
// opener (never a command line). The address is a setting: the scene's `link`, or the stored
// setting "politicaDePrivacidad" when one is stored.
#pragma once

#include <string>

#include "platform/core/Component.h"

class UI_Politica_De_Privacidad : public engine::Component {
  VG_COMPONENT(UI_Politica_De_Privacidad, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Politica_De_Privacidad>& t);
  static inline const std::string claveAjuste = "politicaDePrivacidad";

  std::string link = "https://vigilia.example/privacidad";

  /// HOOK for tests: what opens the address (the platform's opener by default).
  static inline bool (*abrirDireccion)(const std::string& url) = nullptr;

  /// Opens the address when it is an http or https one; anything else is an error line.
  void Abrir_Politica_De_Privacidad();
};
