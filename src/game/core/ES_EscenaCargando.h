// The scene's loader: the one way to change scene, behind a loading screen with a progress bar.
#pragma once

#include <string>

#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

class ES_EscenaCargando : public engine::Component {
  VG_COMPONENT(ES_EscenaCargando, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_EscenaCargando>& t);

  engine::Ref<engine::ProgressBar> barraCargando;
  engine::Ref<engine::GameObject> contenedor;
  bool _enProceso = false;
  bool cargarAlIniciar = false;
  std::string escenaCargar;
  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  engine::Ref<engine::Text> cargando;
  std::string lang;
  TablaDeTextos lines;

  void Awake() override;
  void Start() override;

  void CambiarIdioma();
  /// Loads `escena` in the background; ignored while a load is under way.
  void CargarEscenaAsyncronica(std::string escena);
  /// The bar's value for a load progress: progress / 0.9, clamped to 0..1.
  static float ValorDeBarra(float progreso);

  /// The loader of the current scene, or null.
  static ES_EscenaCargando* DeLaEscena();

 private:
  engine::Sequence Cargar(std::string escena);
};
