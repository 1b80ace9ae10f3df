/*
 * Fills the catalogue of skins and achievements, checks it and keeps its texts in the current
 * language. The constructor takes rarities, weights and picture names from the tables below, Awake
 * then brings the arrays to their fixed sizes and logs missing pictures, and Update refreshes the
 * texts through CambiarIdioma. Skins are addressed by kind 0 to 5 and index 0 to 9, so the tables
 * and the switch in Skins must keep one common order.
 */
#include "game/core/ES_Datos_Contenido.h"
#include "platform/core/TypeRegistration.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

void ES_Skin_Contenedor::Reflect(engine::TypeBuilder<ES_Skin_Contenedor>& t) {
  t.Field("nombre", &ES_Skin_Contenedor::nombre)
      .Field("descripcion", &ES_Skin_Contenedor::descripcion)
      .Field("rareza", &ES_Skin_Contenedor::rareza)
      .Field("textura", &ES_Skin_Contenedor::textura)
      .Field("probabilidad", &ES_Skin_Contenedor::probabilidad);
}
VG_REGISTER_RECORD(ES_Skin_Contenedor)

void ES_Logro_Contenedor::Reflect(engine::TypeBuilder<ES_Logro_Contenedor>& t) {
  t.Field("nombre", &ES_Logro_Contenedor::nombre)
      .Field("descripcion_logro", &ES_Logro_Contenedor::descripcion_logro)
      .Field("descripcion_extra", &ES_Logro_Contenedor::descripcion_extra)
      .Field("textura", &ES_Logro_Contenedor::textura);
}
VG_REGISTER_RECORD(ES_Logro_Contenedor)

void ES_Datos_Contenido::Reflect(engine::TypeBuilder<ES_Datos_Contenido>& t) {
  t.Field("resourceFile", &ES_Datos_Contenido::resourceFile)
      .Field("defaultlanguage", &ES_Datos_Contenido::defaultlanguage)
      .Field("skinsGorro", &ES_Datos_Contenido::skinsGorro)
      .Field("skinsArma", &ES_Datos_Contenido::skinsArma)
      .Field("skinsPuerta", &ES_Datos_Contenido::skinsPuerta)
      .Field("skinsMuñeco", &ES_Datos_Contenido::skinsMuñeco)
      .Field("skinsPantallaCine", &ES_Datos_Contenido::skinsPantallaCine)
      .Field("skinsDron", &ES_Datos_Contenido::skinsDron)
      .Field("nextUpdate", &ES_Datos_Contenido::nextUpdate)
      .Field("lang", &ES_Datos_Contenido::lang)
      .Field("logros", &ES_Datos_Contenido::logros)
      .Operation("CambiarIdioma", &ES_Datos_Contenido::CambiarIdioma)
      .Operation("UpdateEverySecond", &ES_Datos_Contenido::UpdateEverySecond);
}
VG_REGISTER_COMPONENT(ES_Datos_Contenido);

namespace {

// These words become part of text keys and picture names, which is why "muneco" has no ñ here
// while the field name below keeps it.
const char* const kTipos[ES_Datos_Contenido::tiposDeSkin] = {"gorro", "arma", "puerta", "muneco", "cine", "dron"};
// Spelled as in Reflect, so a logged message names the registered field.
const char* const kCampos[ES_Datos_Contenido::tiposDeSkin] = {"skinsGorro",  "skinsArma",         "skinsPuerta",
                                                              "skinsMuñeco", "skinsPantallaCine", "skinsDron"};

// One row per kind and one word per skin index. The same index picks the rarity and the picture,
// so moving a word alone would give a skin another one's texts.
const char* const kPalabras[ES_Datos_Contenido::tiposDeSkin][ES_Datos_Contenido::skinsPorTipo] = {
    {"gorroclasico", "elasesino", "defiesta", "azulengaño", "claranoche", "paranoia", "puedesverme", "soyinofensivo",
     "ellenador", "juguemos"},
    {"armaclasica", "ambarsuave", "psicodelia", "fiebrepurpura", "labroma", "potenciarubi", "esmeralda", "camuflajeu",
     "oromacizo", "estasmuerto"},
    {"puertaclasica", "dequeso", "diamantada", "camuflajtri", "puraastill", "telarana", "manosang", "plenaosc",
     "arcoirisnef", "bienvinf"},
    {"clasico", "azulado", "solar", "diario", "violeta", "zombie", "alien", "atunm", "pie", "tartan"},
    {"artico", "elfaraon", "elvolcan", "verde", "elpueblo", "bosque", "lanoche", "bajoelmar", "esinvier", "halloween"},
    {"oxidado", "bicolor", "dooverd", "iris", "craquel", "oropur", "radiogr", "tenebr", "bitwo", "sangreosc"},
};

// Each word ends a text key exactly as spelled here; its position is the achievement's index and
// also the number in its picture name.
const char* const kLogros[ES_Datos_Contenido::totalLogros] = {
    "allhatskins", "allgunskins",   "alldoorkins", "alldollkins", "allscreenskins",
    "alldronkins", "allskins",      "heatvision",  "supervelocity", "xray",
    "timelimit",   "expert",        "shotgun",     "ghostcats",   "alltapes"};

// Stars of each skin (index 0 is the kind's plain default). The chest weighs a skin by its
// rarity: the rarer, the less often it comes out.
const int32_t kRarezas[ES_Datos_Contenido::tiposDeSkin][ES_Datos_Contenido::skinsPorTipo] = {
    {1, 4, 2, 2, 3, 3, 4, 2, 3, 5},  // gorro
    {1, 2, 3, 3, 2, 4, 3, 2, 5, 4},  // arma
    {1, 2, 4, 2, 1, 3, 4, 3, 5, 3},  // puerta
    {1, 2, 3, 1, 2, 3, 4, 2, 4, 5},  // muneco
    {1, 2, 4, 1, 3, 2, 3, 4, 2, 5},  // cine
    {1, 2, 3, 3, 2, 5, 4, 3, 2, 4},  // dron
};

// The unused entry 0 lets the rarity serve as its own index: 1 gives 40, 5 gives 3, and anything
// outside 1 to 5 gives 0. With these weights the ten hats add up to 179, of which the five-star
// one holds 3.
float PesoDeRareza(int32_t rareza) {
  static const float pesos[] = {0, 40, 25, 15, 8, 3};
  return rareza >= 1 && rareza <= 5 ? pesos[rareza] : 0;
}

}  // namespace

// An unknown kind gives an empty string, not null, so the result can be joined to other text
// without a check.
const char* ES_Datos_Contenido::PalabraTipo(int32_t tipo) { return tipo >= 0 && tipo < tiposDeSkin ? kTipos[tipo] : ""; }
const char* ES_Datos_Contenido::CampoTipo(int32_t tipo) { return tipo >= 0 && tipo < tiposDeSkin ? kCampos[tipo] : ""; }

// Kind 0 with index 1 gives "sc-men-botonesprincip-tienda-skins-gorro-elasesino". Out of range
// gives an empty key.
std::string ES_Datos_Contenido::ClaveSkin(int32_t tipo, int32_t index) {
  if (tipo < 0 || tipo >= tiposDeSkin || index < 0 || index >= skinsPorTipo) return {};
  return std::string("sc-men-botonesprincip-tienda-skins-") + kTipos[tipo] + "-" + kPalabras[tipo][index];
}

// Index 7 gives the key ending in "logros-heatvision". The limit is the table's size, not the
// current length of logros.
std::string ES_Datos_Contenido::ClaveLogro(int32_t index) {
  if (index < 0 || index >= totalLogros) return {};
  return std::string("sc-men-botonesprincip-tienda-logros-") + kLogros[index];
}

// Texts stay empty here; CambiarIdioma fills them in later.
ES_Datos_Contenido::ES_Datos_Contenido() {
  for (int32_t tipo = 0; tipo < tiposDeSkin; ++tipo) {
    std::vector<ES_Skin_Contenedor>& skins = *Skins(tipo);
    for (int32_t i = 0; i < skinsPorTipo; ++i) {
      ES_Skin_Contenedor s;
      s.rareza = kRarezas[tipo][i];
      // The weight is derived once. Nothing in this class updates it if rareza is changed
      // afterwards, so the two must then be set together.
      s.probabilidad = PesoDeRareza(s.rareza);
      s.textura = std::string("generated/skin_") + kTipos[tipo] + "_" + std::to_string(i);
      skins.push_back(s);
    }
  }
  for (int32_t i = 0; i < totalLogros; ++i) {
    ES_Logro_Contenedor l;
    l.textura = "generated/logro_" + std::to_string(i);
    logros.push_back(l);
  }
}

// Fixes which array each kind number means. The pointer leads to the member itself, so callers
// change the catalogue in place. Loops over 0 to tiposDeSkin - 1 dereference it unchecked, so a
// new kind needs a case here too.
std::vector<ES_Skin_Contenedor>* ES_Datos_Contenido::Skins(int32_t tipo) {
  switch (tipo) {
    case 0: return &skinsGorro;
    case 1: return &skinsArma;
    case 2: return &skinsPuerta;
    case 3: return &skinsMuñeco;
    case 4: return &skinsPantallaCine;
    case 5: return &skinsDron;
    default: return nullptr;
  }
}

// The limit is the array's current size, so the lookup also holds before Comprobar has resized it.
// The pointer leads into the vector and must not be kept across a resize.
ES_Skin_Contenedor* ES_Datos_Contenido::ObtenerSkin_Contenedor(int32_t index, ES_Datos_Controlador::TipoSkin tipoSkin) {
  std::vector<ES_Skin_Contenedor>* skins = Skins(static_cast<int32_t>(tipoSkin));
  if (!skins || index < 0 || index >= static_cast<int32_t>(skins->size())) return nullptr;
  return &(*skins)[static_cast<size_t>(index)];
}

ES_Logro_Contenedor* ES_Datos_Contenido::ObtenerLogro(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(logros.size())) return nullptr;
  return &logros[static_cast<size_t>(index)];
}

void ES_Datos_Contenido::Awake() { Comprobar(); }

// Sizes are corrected before pictures are checked, so padded entries are reported too: an array of
// 8 skins logs one error for its size and one each for entries 8 and 9, whose textura is empty.
void ES_Datos_Contenido::Comprobar() {
  const std::string donde = "ES_Datos_Contenido on '" + (gameObject() ? gameObject()->Path() : std::string()) + "': ";
  // A textura carries neither folder nor extension: "generated/logro_0" is looked up as
  // "textures/generated/logro_0.png".
  auto existe = [](const std::string& textura) {
    return !textura.empty() && engine::Resources::Exists("textures/" + textura + ".png");
  };
  for (int32_t tipo = 0; tipo < tiposDeSkin; ++tipo) {
    std::vector<ES_Skin_Contenedor>& skins = *Skins(tipo);
    if (skins.size() != static_cast<size_t>(skinsPorTipo)) {
      engine::Log::Error(donde + kCampos[tipo] + " holds " + std::to_string(skins.size()) + " skins instead of 10; " +
                         (skins.size() < 10 ? "the missing ones are shown as placeholders" : "the extra ones are ignored"));
      // Cuts a long array or pads a short one. Padded skins have the struct's defaults, rareza 1
      // and probabilidad 0.
      skins.resize(static_cast<size_t>(skinsPorTipo));
    }
    for (size_t i = 0; i < skins.size(); ++i)
      if (!existe(skins[i].textura))
        engine::Log::Error(donde + kCampos[tipo] + "[" + std::to_string(i) + "].textura '" + skins[i].textura +
                           "' is missing; a checker is shown");
  }
  if (logros.size() != static_cast<size_t>(totalLogros)) {
    engine::Log::Error(donde + "logros holds " + std::to_string(logros.size()) + " achievements instead of 15");
    logros.resize(static_cast<size_t>(totalLogros));
  }
  for (size_t i = 0; i < logros.size(); ++i)
    if (!existe(logros[i].textura))
      engine::Log::Error(donde + "logros[" + std::to_string(i) + "].textura '" + logros[i].textura +
                         "' is missing; a checker is shown");
}

// Overwrites the names and descriptions of the entries with looked-up lines, so a text set by hand
// lasts only until the next refresh.
void ES_Datos_Contenido::CambiarIdioma() {
  // The stored setting decides, with "es" when none is stored; a value assigned to lang directly
  // is replaced here.
  lang = engine::Settings::GetString("prefsLanguage", "es");
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  lines.ReloadLanguage(lang);
  for (int32_t tipo = 0; tipo < tiposDeSkin; ++tipo) {
    std::vector<ES_Skin_Contenedor>& skins = *Skins(tipo);
    // The second limit matters when this runs while an array is still shorter than ten, as it may
    // be before Comprobar has padded it.
    for (int32_t i = 0; i < skinsPorTipo && i < static_cast<int32_t>(skins.size()); ++i) {
      const std::string clave = ClaveSkin(tipo, i);
      skins[static_cast<size_t>(i)].nombre = lines.GetLine(clave);
      skins[static_cast<size_t>(i)].descripcion = lines.GetLine(clave + "-d");
    }
  }
  for (int32_t i = 0; i < totalLogros && i < static_cast<int32_t>(logros.size()); ++i) {
    const std::string clave = ClaveLogro(i);
    ES_Logro_Contenedor& l = logros[static_cast<size_t>(i)];
    l.nombre = lines.GetLine(clave);
    l.descripcion_logro = lines.GetLine(clave + "-d");
    // An achievement has three lines under one key: the bare key for the name, "-d" for the
    // description and "-de" for the extra text.
    l.descripcion_extra = lines.GetLine(clave + "-de");
  }
}

void ES_Datos_Contenido::Update() {
  const double ahora = engine::Time::time();
  // nextUpdate starts at 2, so unless it is changed, the first refresh from here waits until the
  // time reaches 2.
  if (ahora < nextUpdate) return;
  engine::Log::Debug(std::to_string(ahora) + " >= " + std::to_string(nextUpdate));
  // Aims at the next whole second: a refresh at 2.3 sets 3. After a long frame ending at 7.8 it
  // sets 8, so missed seconds are skipped, not made up.
  nextUpdate = static_cast<int32_t>(std::floor(ahora)) + 1;
  CambiarIdioma();
}
