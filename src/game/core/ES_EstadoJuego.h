// The game state that lives for the whole run: difficulty, the doll's patrol zone and voice
// language, the saved unlocks and the adverts consent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/ES_Anuncios_Controlador.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_Datos_Controlador.h"
#include "platform/core/Component.h"

class ES_EstadoJuego : public engine::Component {
  VG_COMPONENT(ES_EstadoJuego, engine::Component)
 public:
  enum class Dificultad : int32_t { Extremo = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4 };
  enum class PreferenciasEnemigo : int32_t { Cocina = 0, SalaPrincipal = 1, Sotano = 2, Cine = 3, PuertaFinal = 4, General = 5 };
  enum class Idioma : int32_t { Español = 0, Ingles = 1 };

  static void Reflect(engine::TypeBuilder<ES_EstadoJuego>& t);

  /// The one live instance; empty until the first game state is created.
  static inline engine::Ref<ES_EstadoJuego> estadoJuego;

  std::optional<Dificultad> dificultad = Dificultad::Fantasma;
  std::optional<PreferenciasEnemigo> preferenciasEnemigo = PreferenciasEnemigo::General;
  std::optional<Idioma> idioma = Idioma::Español;

  ES_Anuncios_Controlador& AnunciosControlador() { return anunciosControlador_; }
  ES_Datos_Contenido* DatosContenido() const { return datosContenido_.Get(); }
  /// The saved unlocks, read from disk on first use. Every reader goes through here.
  ES_Datos_Controlador& DatosControlador();

  /// Makes the game state, on a persistent object "EstadoJuego" with the content catalogue, as
  /// the start-up scene holds it, when no scene has made one: a run started at a later scene
  /// (the game scene on its own) plays at Fantasma and keeps its saves like any other.
  static void AsegurarEstadoJuego();

  void InicializarEstadoJuego();
  /// A value outside 0..4 (a number cast from a button or a chooser) is refused with an error
  /// line, and the difficulty stays as it was.
  void AsignarDificultad(Dificultad d);
  void AsignarPreferenciaDelEnemigo(PreferenciasEnemigo p) { preferenciasEnemigo = p; }
  void AsignarIdioma(Idioma i) { idioma = i; }
  /// Script and button forms of the setters (a value number or name).
  void AsignarDificultadNumero(int32_t d) { AsignarDificultad(static_cast<Dificultad>(d)); }

  void Awake() override;
  void OnDestroy() override;

 private:
  ES_Datos_Controlador datosControlador_;
  ES_Anuncios_Controlador anunciosControlador_;
  engine::Ref<ES_Datos_Contenido> datosContenido_;
};

VG_ENUM(ES_EstadoJuego::Dificultad, {{0, "Extremo"}, {1, "Dificil"}, {2, "Normal"}, {3, "Facil"}, {4, "Fantasma"}});
VG_ENUM(ES_EstadoJuego::PreferenciasEnemigo,
        {{0, "Cocina"}, {1, "SalaPrincipal"}, {2, "Sotano"}, {3, "Cine"}, {4, "PuertaFinal"}, {5, "General"}});
VG_ENUM(ES_EstadoJuego::Idioma, {{0, "Español"}, {1, "Ingles"}});
