/*
 * Reads the policy address from the settings, with the scene's link as the fallback, checks its
 * form and hands it to the opener.
 */
#include "game/menu/UI_Politica_De_Privacidad.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/TypeRegistration.h"

void UI_Politica_De_Privacidad::Reflect(engine::TypeBuilder<UI_Politica_De_Privacidad>& t) {
  t.Field("link", &UI_Politica_De_Privacidad::link)
      .Operation("Abrir_Politica_De_Privacidad", &UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad);
}
VG_REGISTER_COMPONENT(UI_Politica_De_Privacidad);

void UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad() {
  const std::string direccion = engine::Settings::GetString(claveAjuste, link);
  // Only web addresses: a file path or another scheme in a damaged setting is never opened.
  const bool web = direccion.rfind("https://", 0) == 0 || direccion.rfind("http://", 0) == 0;
  if (!web || direccion.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    engine::Log::Error("settings.json: '" + claveAjuste + "' = '" + direccion + "' is not a web address; not opened");
    return;
  }
  // When the hook is set it replaces the platform's opener, so no browser is started.
  if (abrirDireccion)
    abrirDireccion(direccion);
  else
    engine::SystemInfo::OpenUrl(direccion);
}
