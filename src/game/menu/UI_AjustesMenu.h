// The settings panel's sound and subtitle rows: the music and effects volumes (levels 0 to 10,
// kept in decibels and pushed into every mixer's exposed volume of that kind) and subtitles on
// or off. Every change is stored in the settings file and heard at once; each scene applies the
// stored volumes when it starts.
#pragma once

#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class UI_AjustesMenu : public engine::Component {
  VG_COMPONENT(UI_AjustesMenu, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_AjustesMenu>& t);

  static inline const std::string claveMusica = "volumenMusica";
  static inline const std::string claveEfectos = "volumenEfectos";
  static inline const std::string claveSubtitulos = "subtitulos";
  static constexpr int nivelMaximo = 10;
  /// Decibels between two levels; level 0 is silence.
  static constexpr float decibelesPorNivel = 4.0f;

  engine::Ref<engine::Text> textoMusica;
  engine::Ref<engine::Text> textoEfectos;
  engine::Ref<engine::Text> textoSubtitulos;
  /// The panel's captions, each the text of its key in the player's language.
  std::vector<engine::Ref<engine::Text>> etiquetas;
  std::vector<std::string> clavesEtiquetas;

  int nivelMusica = nivelMaximo;
  int nivelEfectos = nivelMaximo;
  bool subtitulos = true;

  /// Decibels of a level and back (levels outside 0..10 are clamped).
  static float Decibeles(int nivel);
  static int Nivel(float decibeles);
  /// Pushes the stored volumes into the exposed parameters of the mixers loaded now.
  static void AplicarVolumenes();
  /// The stored subtitle choice (on unless turned off).
  static bool SubtitulosActivados();

  void AsignarMusica(int nivel);
  void AsignarEfectos(int nivel);
  void AsignarSubtitulos(bool valor);
  void SubirMusica() { AsignarMusica(nivelMusica + 1); }
  void BajarMusica() { AsignarMusica(nivelMusica - 1); }
  void SubirEfectos() { AsignarEfectos(nivelEfectos + 1); }
  void BajarEfectos() { AsignarEfectos(nivelEfectos - 1); }
  void AlternarSubtitulos() { AsignarSubtitulos(!subtitulos); }
  /// Reads every setting from the settings file and applies it.
  void Cargar();
  void CambiarIdioma();

  void Start() override;

 private:
  void MostrarValores();
  TablaDeTextos textos_;
};
