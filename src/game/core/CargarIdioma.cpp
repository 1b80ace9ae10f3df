#include "game/core/CargarIdioma.h"

#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void CargarIdioma::Reflect(engine::TypeBuilder<CargarIdioma>& t) { t.Field("lang", &CargarIdioma::lang); }
VG_REGISTER_COMPONENT(CargarIdioma);

void CargarIdioma::Start() {
  lang = engine::Settings::GetString("prefsLanguage", "es");
  // Only the two known languages are written back; anything else stored is left alone.
  if (lang == "es" || lang == "en") engine::Settings::SetString("prefsLanguage", lang);
}
