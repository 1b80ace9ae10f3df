// The menu's language switch: a knob that slides to the left for Spanish and to the right for
// English, stores the choice and puts every text of the menu into that language at once.
#pragma once

#include <string>
#include <vector>

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

// The menu's texts the switch translates, each with its key, in the order they are set.
#define VG_SWITCH_TEXTOS(X)                                                      \
  X(languageSelection, "language-selection")                                     \
  X(opcionesPrivacidad, "sc-men-opcionesdeprivacidad")                           \
  X(tituloOpcionesPrivacidad, "sc-men-titulo")                                   \
  X(tituloOpcionesPrivacidadD, "sc-men-texto")                                   \
  X(masInfo, "sc-men-botonmasinformacion")                                       \
  X(scMenAceptar, "sc-men-botonaceptar")                                         \
  X(scMenRechazar, "sc-men-botonrechazar")                                       \
  X(scMenPoliticaPrivacidad, "sc-men-botonesprincip-ajustes-politica")           \
  X(scMenCreditos, "sc-men-botonesprincip-ajustes-creditos")                     \
  X(scMenDesarrollador, "sc-men-botonesprincip-ajustes-desarrollador")           \
  X(scMenMusico, "sc-men-botonesprincip-ajustes-musico")                         \
  X(scMenSkins, "sc-men-botonesprincip-tienda-skins")                            \
  X(scMenLogros, "sc-men-botonesprincip-tienda-logros")                          \
  X(scMenGorro, "sc-men-botonesprincip-tienda-skins-gorro")                      \
  X(scMenGorroRareza, "sc-men-botonesprincip-tienda-skins-gorro-rareza")         \
  X(scMenGorroUsar, "sc-men-botonesprincip-tienda-skins-gorro-usar")             \
  X(scMenUsando, "sc-men-botonesprincip-tienda-skins-gorro-usando")              \
  X(arma, "sc-men-botonesprincip-tienda-skins-arma")                             \
  X(puerta, "sc-men-botonesprincip-tienda-skins-puerta")                         \
  X(muñeco, "sc-men-botonesprincip-tienda-skins-muneco")                         \
  X(cine, "sc-men-botonesprincip-tienda-skins-cine")                             \
  X(dron, "sc-men-botonesprincip-tienda-skins-dron")                             \
  X(logros, "sc-men-botonesprincip-tienda-logros")                               \
  X(jugar, "sc-comic-jugar")                                                     \
  X(fanDificultad, "dificultad-fantasma-n")                                      \
  X(fanT1, "dificultad-fantasma-t1")                                             \
  X(fanT2, "dificultad-fantasma-t2")                                             \
  X(fanT3, "dificultad-fantasma-t3")                                             \
  X(fanT4, "dificultad-fantasma-t4")                                             \
  X(fanT5, "dificultad-fantasma-t5")                                             \
  X(fanT6, "dificultad-fantasma-t6")                                             \
  X(facDificultad, "dificultad-facil-n")                                         \
  X(facT1, "dificultad-facil-t1")                                                \
  X(facT2, "dificultad-facil-t2")                                                \
  X(norDificultad, "dificultad-normal-n")                                        \
  X(norT1, "dificultad-normal-t1")                                               \
  X(norT2, "dificultad-normal-t2")                                               \
  X(norT3, "dificultad-normal-t3")                                               \
  X(difDificultad, "dificultad-dificil-n")                                       \
  X(difT1, "dificultad-dificil-t1")                                              \
  X(difT2, "dificultad-dificil-t2")                                              \
  X(difT3, "dificultad-dificil-t3")                                              \
  X(difT4, "dificultad-dificil-t4")                                              \
  X(difT5, "dificultad-dificil-t5")                                              \
  X(extDificultad, "dificultad-extremo-n")                                       \
  X(extT1, "dificultad-extremo-t1")                                              \
  X(extT2, "dificultad-extremo-t2")                                              \
  X(extT3, "dificultad-extremo-t3")                                              \
  X(extT4, "dificultad-extremo-t4")                                              \
  X(extT5, "dificultad-extremo-t5")                                              \
  X(extT6, "dificultad-extremo-t6")                                              \
  X(unMesDespues, "sc-comic-unmesdespues")                                       \
  X(actualizacion, "sc-men-botonesprincip-ajustes-actualizacion")                \
  X(cargando, "sc-car-cargando")

// Most of the fields come from the list above: each entry yields one text reference here, so
// adding a text to the list is enough to declare it. Keys need not be unique: scMenLogros and
// logros both use "sc-men-botonesprincip-tienda-logros", so code that goes from a key back to a
// field must expect two fields for that one.
class SwitchHandler : public engine::Component {
  VG_COMPONENT(SwitchHandler, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SwitchHandler>& t);

  /// One more text of the menu and its key (labels the list above does not name).
  struct TextoMenu {
    // A plain record with a Reflect of its own, not a component: it lives by value inside
    // otrosTextos and has no Start or Update.
    VG_RECORD(TextoMenu)
    static void Reflect(engine::TypeBuilder<TextoMenu>& t);
    // The label and the key below belong together in one entry, so reordering the vector cannot
    // pair a label with another label's key.
    engine::Ref<engine::Text> texto;
    std::string clave;
  };

  /// The knob's local X at each side.
  static constexpr float posicionLado = 40.0f;
  // Like posicionLado, a compile-time constant shared by every switch, so neither can be set for a
  // single instance.
  static constexpr float segundosMover = 0.2f;

  engine::Ref<ES_Datos_Contenido> eS_Datos_Contenido;
  std::string resourceFile = "script";
  // The same code UI_AjustesMenu::CambiarIdioma falls back on when "prefsLanguage" is not stored.
  // Change the two together, or the settings panel may start in another language than the one
  // named here.
  std::string defaultlanguage = "es";
  engine::Ref<engine::GameObject> switchBtn;
  engine::Ref<engine::GameObject> verComic, comicEng, comicEsp;
  engine::Ref<engine::GameObject> menuEmpezar, menuTienda, menuAjustes;
  // One Esp and one Eng object for each of the three names, so a third language would need a new
  // reference in each group.
  engine::Ref<engine::GameObject> empezarEsp, empezarEng, tiendaEsp, tiendaEng, ajusteEsp, ajusteEng;
// Uses only the first argument of each entry and drops the key. X(jugar, "sc-comic-jugar") becomes
// engine::Ref<engine::Text> jugar; and nothing else.
#define VG_SWITCH_CAMPO(campo, clave) engine::Ref<engine::Text> campo;
  // The members are declared in list order under the names given there, so renaming an entry
  // renames a public member. One name, muñeco, is not plain ASCII, so the source must keep an
  // encoding the compiler reads correctly. The helper macro is undefined right after, while the
  // list stays defined for other expansions.
  VG_SWITCH_TEXTOS(VG_SWITCH_CAMPO)
#undef VG_SWITCH_CAMPO
  std::vector<TextoMenu> otrosTextos;
  int32_t switchState = 1;
  // Empty until something assigns it, unlike defaultlanguage, which holds "es" from construction.
  std::string language;
  // Both inline readers below go through this table. UI_AjustesMenu keeps a table of its own,
  // which its CambiarIdioma refills.
  TablaDeTextos lines;

  /// The keys of the list, in order (for tests and tools).
  static const std::vector<std::string>& Claves();

  void OnSwitchButtonClicked();
  void ToTraduceAll();
  void verComicEngEsp();
  void imagenesMenuEngEsp();
  void loadLanguage(const std::string& lang);
  // Only forwards to the table and returns its result; being const, it leaves the switch's own
  // language and switchState as they were.
  std::string LoadScriptFile(const std::string& lang) const { return lines.LoadScriptFile(lang); }
  // The answer depends on what the table holds at the time of the call, so load a language before
  // asking for a key.
  std::string GetText(const std::string& textKey) const { return lines.GetLine(textKey); }

  void Start() override;

 private:
  // Language and knob position arrive as a pair. Nothing in the signature ties x to lang, so each
  // caller must pass the side that belongs to the language.
  void Elegir(const std::string& lang, float x);
};
