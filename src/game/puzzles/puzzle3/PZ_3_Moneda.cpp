/*
 * Sets up the coin as a pickup and names it by the stored language; a language other than es or en
 * leaves Nombre unchanged.
 */
#include "game/puzzles/puzzle3/PZ_3_Moneda.h"

#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void PZ_3_Moneda::Reflect(engine::TypeBuilder<PZ_3_Moneda>& t) { t.Field("lang", &PZ_3_Moneda::lang); }
VG_REGISTER_COMPONENT(PZ_3_Moneda);

void PZ_3_Moneda::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "es") Nombre = "Moneda";
  if (lang == "en") Nombre = "Coin";
}
