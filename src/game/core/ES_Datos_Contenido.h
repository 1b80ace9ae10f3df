// The content catalogue: the sixty skins (ten of each kind) and the fifteen achievements, with
// their texts in the current language, rarities, pictures and chest weights. It sits on the game
// state's persistent object and rereads its texts once a second, so a language change shows at
// once everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"

struct ES_Skin_Contenedor {
  VG_RECORD(ES_Skin_Contenedor)
  static void Reflect(engine::TypeBuilder<ES_Skin_Contenedor>& t);
  std::string nombre;
  std::string descripcion;
  int32_t rareza = 1;
  /// The picture's name as materials and images find it ("generated/skin_gorro_0").
  std::string textura;
  float probabilidad = 0;
};

struct ES_Logro_Contenedor {
  VG_RECORD(ES_Logro_Contenedor)
  static void Reflect(engine::TypeBuilder<ES_Logro_Contenedor>& t);
  std::string nombre;
  std::string descripcion_logro;
  std::string descripcion_extra;
  std::string textura;
};

/// A skin drawn from the chest: which one of which kind.
struct Skin_Informaicion {
  int32_t index = -1;
  int32_t tipoSkin = -1;
};

class ES_Datos_Contenido : public engine::Component {
  VG_COMPONENT(ES_Datos_Contenido, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_Datos_Contenido>& t);

  static constexpr int32_t skinsPorTipo = 10;
  static constexpr int32_t tiposDeSkin = 6;
  static constexpr int32_t totalLogros = 15;

  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  std::vector<ES_Skin_Contenedor> skinsGorro;
  std::vector<ES_Skin_Contenedor> skinsArma;
  std::vector<ES_Skin_Contenedor> skinsPuerta;
  std::vector<ES_Skin_Contenedor> skinsMuñeco;
  std::vector<ES_Skin_Contenedor> skinsPantallaCine;
  std::vector<ES_Skin_Contenedor> skinsDron;
  int32_t nextUpdate = 2;
  std::string lang;
  TablaDeTextos lines;
  std::vector<ES_Logro_Contenedor> logros;

  /// The catalogue as the game ships it; a scene may replace any entry.
  ES_Datos_Contenido();

  void CambiarIdioma();
  void UpdateEverySecond() { CambiarIdioma(); }
  /// Entry `index` of the kind; null for a kind outside 0..5 or an index outside 0..9.
  ES_Skin_Contenedor* ObtenerSkin_Contenedor(int32_t index, ES_Datos_Controlador::TipoSkin tipoSkin);
  ES_Logro_Contenedor* ObtenerLogro(int32_t index);

  /// The words of the text keys, by kind and index (ASCII where a key has no accent).
  static const char* PalabraTipo(int32_t tipo);
  static std::string ClaveSkin(int32_t tipo, int32_t index);
  static std::string ClaveLogro(int32_t index);
  /// The field of the kind's array ("skinsGorro"), for messages.
  static const char* CampoTipo(int32_t tipo);

  void Awake() override;
  void Update() override;

 private:
  std::vector<ES_Skin_Contenedor>* Skins(int32_t tipo);
  /// Pads a short array with placeholders and reports every entry whose picture is missing,
  /// so a damaged scene shows checkers instead of crashing.
  void Comprobar();
};
