/*
 * Turns stored settings text into volume levels and a subtitle flag, and back. Reading goes from
 * the settings through a checked parse to a level, then to decibels for the mixers and a
 * percentage for the panel. A change takes the opposite path: clamp, store, push, show. The push
 * reads the settings again instead of the fields, so a new volume must be stored before it is
 * applied. That also lets the static methods work without any panel.
 */
#include "game/menu/UI_AjustesMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void UI_AjustesMenu::Reflect(engine::TypeBuilder<UI_AjustesMenu>& t) {
  t.Field("textoMusica", &UI_AjustesMenu::textoMusica)
      .Field("textoEfectos", &UI_AjustesMenu::textoEfectos)
      .Field("textoSubtitulos", &UI_AjustesMenu::textoSubtitulos)
      .Field("etiquetas", &UI_AjustesMenu::etiquetas)
      .Field("clavesEtiquetas", &UI_AjustesMenu::clavesEtiquetas)
      .Field("nivelMusica", &UI_AjustesMenu::nivelMusica)
      .Field("nivelEfectos", &UI_AjustesMenu::nivelEfectos)
      .Field("subtitulos", &UI_AjustesMenu::subtitulos)
      .Operation("AsignarMusica", &UI_AjustesMenu::AsignarMusica)
      .Operation("AsignarEfectos", &UI_AjustesMenu::AsignarEfectos)
      .Operation("AsignarSubtitulos", &UI_AjustesMenu::AsignarSubtitulos)
      .Operation("SubirMusica", &UI_AjustesMenu::SubirMusica)
      .Operation("BajarMusica", &UI_AjustesMenu::BajarMusica)
      .Operation("SubirEfectos", &UI_AjustesMenu::SubirEfectos)
      .Operation("BajarEfectos", &UI_AjustesMenu::BajarEfectos)
      .Operation("AlternarSubtitulos", &UI_AjustesMenu::AlternarSubtitulos)
      .Operation("Cargar", &UI_AjustesMenu::Cargar);
}
VG_REGISTER_COMPONENT(UI_AjustesMenu);

namespace {

// The exposed volumes each setting drives, in every scene's mixer that has them.
const char* const kParametrosMusica[] = {"Juego_Musica_Volumen", "Juego_Ambiente_Volumen", "Menu_Musica_Volumen",
                                         "Comic_Musica_Volumen"};
// Each group must hold exactly four names, because Empujar accepts only an array of that size.
const char* const kParametrosEfectos[] = {"Juego_Efectos_Volumen", "Juego_Voces_Volumen", "Menu_Efectos_Volumen",
                                          "Comic_Efectos_Volumen"};

/// A stored volume as a level, or the full level with an error line when the text is no volume.
int LeerNivel(const std::string& clave) {
  // A setting that was never stored is normal and gives full volume without an error line.
  if (!engine::Settings::HasKey(clave)) return UI_AjustesMenu::nivelMaximo;
  const std::string texto = engine::Settings::GetString(clave);
  char* fin = nullptr;
  const float db = std::strtof(texto.c_str(), &fin);
  // Empty text needs its own test: strtof would return 0 with fin on the terminator, which looks
  // like a valid 0 dB. Trailing characters, as in "-8dB", fail the second test, and the negated
  // range also rejects NaN.
  if (texto.empty() || *fin != '\0' || !(db >= -80.0f && db <= 0.0f)) {
    engine::Log::Error("settings.json: '" + clave + "' = '" + texto +
                       "' is not a volume from -80 to 0 decibels; using 0");
    return UI_AjustesMenu::nivelMaximo;
  }
  return UI_AjustesMenu::Nivel(db);
}

// Only these exact lower-case words or digits count; a missing key means on.
bool LeerSubtitulos() {
  if (!engine::Settings::HasKey(UI_AjustesMenu::claveSubtitulos)) return true;
  const std::string texto = engine::Settings::GetString(UI_AjustesMenu::claveSubtitulos);
  if (texto == "true" || texto == "1") return true;
  if (texto == "false" || texto == "0") return false;
  // The doll asks before every line it speaks: one error line for each bad value is enough.
  static std::string ultimoInformado;
  // Only the last bad value is remembered, so a different bad value is reported again.
  if (texto != ultimoInformado) {
    ultimoInformado = texto;
    engine::Log::Error("settings.json: '" + UI_AjustesMenu::claveSubtitulos + "' = '" + texto +
                       "' is neither true nor false; using true");
  }
  return true;
}

// Looks up a mixer for each name separately, since the names may belong to different mixers; a
// name without one is skipped.
void Empujar(const char* const (&parametros)[4], float db) {
  for (const char* p : parametros)
    if (engine::AudioMixer* m = engine::AudioMixer::FindByParameter(p)) m->SetFloat(p, db);
}

}  // namespace

float UI_AjustesMenu::Decibeles(int nivel) {
  nivel = std::clamp(nivel, 0, nivelMaximo);
  // Level 7 gives -4 * 3 = -12 dB and level 1 gives -36, then level 0 drops straight to -80. Level
  // 10 comes out as negative zero, stored as "-0", which LeerNivel reads back as level 10.
  return nivel == 0 ? -80.0f : -decibelesPorNivel * static_cast<float>(nivelMaximo - nivel);
}

int UI_AjustesMenu::Nivel(float decibeles) {
  // Everything at or below -40 dB counts as silence; the negated comparison sends NaN here too.
  if (!(decibeles > -decibelesPorNivel * nivelMaximo)) return 0;
  // Rounds to the nearest level: -10 dB is 2.5 steps, rounded to 3, so level 7. The lower bound of
  // 1 keeps quiet but audible values off silence: -39 dB rounds to 10 steps, which would otherwise
  // be level 0.
  return std::clamp(nivelMaximo - static_cast<int>(std::lround(-decibeles / decibelesPorNivel)), 1, nivelMaximo);
}

void UI_AjustesMenu::AplicarVolumenes() {
  Empujar(kParametrosMusica, Decibeles(LeerNivel(claveMusica)));
  Empujar(kParametrosEfectos, Decibeles(LeerNivel(claveEfectos)));
}

bool UI_AjustesMenu::SubtitulosActivados() { return LeerSubtitulos(); }

void UI_AjustesMenu::Start() {
  // The texts must be loaded first, because Cargar shows the subtitle value through them.
  CambiarIdioma();
  Cargar();
}

void UI_AjustesMenu::CambiarIdioma() {
  textos_.Clear();
  textos_.loadLanguage(engine::Settings::GetString("prefsLanguage", "es"));
  // Captions and keys are paired by index; if one list is longer, its extra entries are ignored.
  for (size_t i = 0; i < etiquetas.size() && i < clavesEtiquetas.size(); ++i)
    if (engine::Text* t = etiquetas[i].Get()) t->SetText(textos_.GetLine(clavesEtiquetas[i]));
  // The subtitle value is itself a translated word, so it has to be written again after a language
  // change.
  MostrarValores();
}

void UI_AjustesMenu::Cargar() {
  nivelMusica = LeerNivel(claveMusica);
  nivelEfectos = LeerNivel(claveEfectos);
  subtitulos = LeerSubtitulos();
  AplicarVolumenes();
  MostrarValores();
}

namespace {
std::string Numero(float v) {
  char texto[32];
  // "%g" drops trailing zeros, so -12 is stored as "-12", a form LeerNivel accepts whole.
  std::snprintf(texto, sizeof texto, "%g", v);
  return texto;
}
}  // namespace

void UI_AjustesMenu::AsignarMusica(int nivel) {
  // The clamp lets SubirMusica and BajarMusica step blindly: 11 becomes 10 and -1 becomes 0.
  nivelMusica = std::clamp(nivel, 0, nivelMaximo);
  engine::Settings::SetString(claveMusica, Numero(Decibeles(nivelMusica)));
  // Must follow the SetString above, since it pushes what is stored and not nivelMusica.
  AplicarVolumenes();
  MostrarValores();
}

void UI_AjustesMenu::AsignarEfectos(int nivel) {
  nivelEfectos = std::clamp(nivel, 0, nivelMaximo);
  engine::Settings::SetString(claveEfectos, Numero(Decibeles(nivelEfectos)));
  AplicarVolumenes();
  MostrarValores();
}

void UI_AjustesMenu::AsignarSubtitulos(bool valor) {
  subtitulos = valor;
  // Nothing needs pushing here: SubtitulosActivados reads the stored value at each call.
  engine::Settings::SetString(claveSubtitulos, valor ? "true" : "false");
  MostrarValores();
}

void UI_AjustesMenu::MostrarValores() {
  // The percentage is the level times ten, not the loudness: level 7 shows "70 %" and plays at -12
  // dB.
  auto nivel = [](int n) { return std::to_string(n * 10) + " %"; };
  if (engine::Text* t = textoMusica.Get()) t->SetText(nivel(nivelMusica));
  if (engine::Text* t = textoEfectos.Get()) t->SetText(nivel(nivelEfectos));
  if (engine::Text* t = textoSubtitulos.Get()) t->SetText(textos_.GetLine(subtitulos ? "jg-ajustes-si" : "jg-ajustes-no"));
}
