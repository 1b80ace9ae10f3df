/*
 * Copies the component's settings into its text table, loads the stored language there and shows
 * one of its lines in the referenced text.
 */
#include "game/core/IdiomaEscenaMorir.h"

#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void IdiomaEscenaMorir::Reflect(engine::TypeBuilder<IdiomaEscenaMorir>& t) {
  t.Field("resourceFile", &IdiomaEscenaMorir::resourceFile)
      .Field("defaultlanguage", &IdiomaEscenaMorir::defaultlanguage)
      .Field("lang", &IdiomaEscenaMorir::lang)
      .Field("finDelJuego", &IdiomaEscenaMorir::finDelJuego)
      .Operation("CambiarIdioma", &IdiomaEscenaMorir::CambiarIdioma);
}
VG_REGISTER_COMPONENT(IdiomaEscenaMorir);

void IdiomaEscenaMorir::CambiarIdioma() {
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  // The stored preference overwrites whatever lang held; with none stored, "es" is the fallback,
  // not defaultlanguage.
  lang = engine::Settings::GetString("prefsLanguage", "es");
  lines.loadLanguage(lang);
  if (engine::Text* t = finDelJuego.Get()) t->SetText(lines.GetLine("sc-morir"));
}
