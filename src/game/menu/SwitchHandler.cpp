/*
 * Switches the menu between Spanish and English and remembers the choice. Start applies the stored
 * language through Elegir, and a click on the switch chooses the other one from the side the knob
 * is on. Both ways store the language, reload the line table and then call ToTraduceAll, which
 * swaps the pictures, fills in the texts and refreshes the panels with tables of their own. That
 * order matters, since the refresh reads all that was set before it.
 */
#include "game/menu/SwitchHandler.h"

#include "game/menu/UI_AjustesMenu.h"
#include "game/menu/UI_Diapositivas.h"
#include "game/player/UI_AjustesControles.h"
#include "platform/animation/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void SwitchHandler::TextoMenu::Reflect(engine::TypeBuilder<TextoMenu>& t) {
  t.Field("texto", &TextoMenu::texto).Field("clave", &TextoMenu::clave);
}
VG_REGISTER_RECORD(SwitchHandler::TextoMenu);

// The macro inside the chain adds one field per entry of VG_SWITCH_TEXTOS under the member's own
// name. The same list feeds Claves and ToTraduceAll, so a new entry reaches all three.
void SwitchHandler::Reflect(engine::TypeBuilder<SwitchHandler>& t) {
  t.Field("eS_Datos_Contenido", &SwitchHandler::eS_Datos_Contenido)
      .Field("resourceFile", &SwitchHandler::resourceFile)
      .Field("defaultlanguage", &SwitchHandler::defaultlanguage)
      .Field("switchBtn", &SwitchHandler::switchBtn)
      .Field("verComic", &SwitchHandler::verComic)
      .Field("comicEng", &SwitchHandler::comicEng)
      .Field("comicEsp", &SwitchHandler::comicEsp)
      .Field("menuEmpezar", &SwitchHandler::menuEmpezar)
      .Field("menuTienda", &SwitchHandler::menuTienda)
      .Field("menuAjustes", &SwitchHandler::menuAjustes)
      .Field("empezarEsp", &SwitchHandler::empezarEsp)
      .Field("empezarEng", &SwitchHandler::empezarEng)
      .Field("tiendaEsp", &SwitchHandler::tiendaEsp)
      .Field("tiendaEng", &SwitchHandler::tiendaEng)
      .Field("ajusteEsp", &SwitchHandler::ajusteEsp)
      .Field("ajusteEng", &SwitchHandler::ajusteEng)
#define VG_SWITCH_REFLEJO(campo, clave) .Field(#campo, &SwitchHandler::campo)
      VG_SWITCH_TEXTOS(VG_SWITCH_REFLEJO)
#undef VG_SWITCH_REFLEJO
      .Field("otrosTextos", &SwitchHandler::otrosTextos)
      .Field("switchState", &SwitchHandler::switchState)
      .Field("language", &SwitchHandler::language)
      .Operation("OnSwitchButtonClicked", &SwitchHandler::OnSwitchButtonClicked)
      .Operation("ToTraduceAll", &SwitchHandler::ToTraduceAll);
}
VG_REGISTER_COMPONENT(SwitchHandler);

// Built once, on the first call, in the order of VG_SWITCH_TEXTOS. The keys in otrosTextos are not
// included.
const std::vector<std::string>& SwitchHandler::Claves() {
#define VG_SWITCH_CLAVE(campo, clave) clave,
  static const std::vector<std::string> claves = {VG_SWITCH_TEXTOS(VG_SWITCH_CLAVE)};
#undef VG_SWITCH_CLAVE
  return claves;
}

// The file and the default language are copied on each call, so a change to either field takes
// effect at the next load.
void SwitchHandler::loadLanguage(const std::string& lang) {
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  lines.Clear();
  lines.loadLanguage(lang);
}

// A missing knob skips only the slide; the language is still applied.
void SwitchHandler::Elegir(const std::string& lang, float x) {
  if (engine::GameObject* knob = switchBtn.Get()) engine::Tween::MoveLocalX(knob, x, segundosMover, engine::Ease::OutQuad);
  engine::Settings::SetString("prefsLanguage", lang);
  language = lang;
  loadLanguage(lang);
  ToTraduceAll();
}

void SwitchHandler::Start() {
  language = engine::Settings::GetString("prefsLanguage", "es");
  // A stored value other than es or en is logged and treated as Spanish; Elegir then writes es
  // over it, so the error does not return at the next start.
  if (language != "es" && language != "en") {
    engine::Log::Error("settings.json: 'prefsLanguage' = '" + language + "' is no language of the game; using es");
    language = "es";
  }
  // Spanish sits on the negative side and English on the positive one, and OnSwitchButtonClicked
  // depends on these signs. Elegir leaves language at the value it was given, so only one of the
  // two calls runs.
  if (language == "es") Elegir("es", -posicionLado);
  if (language == "en") Elegir("en", +posicionLado);
}

// The knob's position decides, not the language field. With the knob at -40, -x is 40, switchState
// becomes 1, the knob slides to 40 and English is chosen; from 40 it goes back to Spanish. A
// missing knob, or one exactly at 0, has no side and the click does nothing.
void SwitchHandler::OnSwitchButtonClicked() {
  engine::GameObject* knob = switchBtn.Get();
  const float x = knob ? knob->transform().localPosition().x : 0.0f;
  switchState = -x > 0 ? 1 : (-x < 0 ? -1 : 0);
  if (switchState == 0) return;
  if (knob) engine::Tween::MoveLocalX(knob, -x, segundosMover, engine::Ease::OutQuad);
  const std::string lang = switchState < 0 ? "es" : "en";
  // Must be stored before ToTraduceAll, whose panels read the language from the settings.
  engine::Settings::SetString("prefsLanguage", lang);
  language = lang;
  loadLanguage(lang);
  ToTraduceAll();
}

// Anything but "en" shows the Spanish comic, so exactly one of the two is active when both are
// set.
void SwitchHandler::verComicEngEsp() {
  const bool ingles = language == "en";
  if (engine::GameObject* o = comicEng.Get()) o->SetActive(ingles);
  if (engine::GameObject* o = comicEsp.Get()) o->SetActive(!ingles);
}

// Each pair is a Spanish picture and its English twin. Pointers to the members are listed, so the
// references themselves are not copied.
void SwitchHandler::imagenesMenuEngEsp() {
  const bool ingles = language == "en";
  for (auto [esp, eng] : {std::pair{&empezarEsp, &empezarEng}, {&tiendaEsp, &tiendaEng}, {&ajusteEsp, &ajusteEng}}) {
    if (engine::GameObject* o = esp->Get()) o->SetActive(!ingles);
    if (engine::GameObject* o = eng->Get()) o->SetActive(ingles);
  }
}

// Needs language set and the lines loaded beforehand, as it only reads them.
void SwitchHandler::ToTraduceAll() {
  verComicEngEsp();
  imagenesMenuEngEsp();
#define VG_SWITCH_TRADUCIR(campo, clave) \
  if (engine::Text* t = campo.Get()) t->SetText(lines.GetLine(clave));
  // Expands to one guarded SetText per entry of the list, so a text missing from the scene is
  // skipped.
  VG_SWITCH_TEXTOS(VG_SWITCH_TRADUCIR)
#undef VG_SWITCH_TRADUCIR
  for (TextoMenu& o : otrosTextos)
    if (engine::Text* t = o.texto.Get()) t->SetText(lines.GetLine(o.clave));
  // The panels that keep tables of their own read the stored language again.
  engine::Engine* motor = engine::Engine::Current();
  // With no engine running, this object's own texts are done but no other panel can be found.
  if (!motor) return;
  auto& escenas = motor->scenes();
  for (UI_AjustesMenu* a : escenas.FindObjectsOfType<UI_AjustesMenu>(true)) a->CambiarIdioma();
  // This panel is refreshed by running its Start again, so that Start has to bear being called
  // more than once.
  for (UI_AjustesControles* a : escenas.FindObjectsOfType<UI_AjustesControles>(true)) a->Start();
  for (UI_Diapositivas* d : escenas.FindObjectsOfType<UI_Diapositivas>(true)) d->CambiarIdioma();
}
