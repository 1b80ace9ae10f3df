// The win scene's short film: the doll pounds on the door the player fled through, glass
// breaks, the door falls, the doll stands in the doorway and speaks, and the closing screen
// leads back to the menu.
#pragma once

#include <string>

#include "game/core/TablaDeTextos.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

class FL_Final_Normal : public engine::Component {
  VG_COMPONENT(FL_Final_Normal, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<FL_Final_Normal>& t);

  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::AudioSource> vidrioRompiendose, corriendoConcreto, boom, boomInstantaneo, vozFinal, suspenso;
  /// The final voice's English take, played by `vozFinal` in its place in English.
  engine::AudioClipPtr vozFinalIngles;
  engine::AudioMixerGroup* audioMixer = nullptr;
  engine::Ref<engine::GameObject> enemigo, ventanaSana, ventanaRota;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::GameObject> canvasGolpeandoPuerta;
  engine::Ref<engine::GameObject> puerta;
  engine::Ref<engine::Text> subtitulo;
  bool _reducirPasos = false;
  std::string lang;
  TablaDeTextos lines;
  /// Seconds from the scene's start at which each step runs, in the order of the steps.
  float tiempoEscapar = 3.0f, tiempoBoom = 3.8f, tiempoCambiarToma = 5.0f, tiempoCorriendo = 5.2f,
        tiempoSuspenso = 7.0f, tiempoVozFinal = 8.5f, tiempoCanvas = 12.5f;

  void ActivarCanvasGolpeandoPuerta();
  void Escapar();
  void Boom();
  void CambiarToma();
  void ReproducirCorriendoConcreto();
  void ReproducirVozFinal();
  void ReproducirSuspenso();
  void ActivarCanvas();
  void RedireccionarEscenaMenu();

  /// The subtitle file's entries, added to `lines`.
  void loadJSON(const std::string& subtitl_file);
  std::vector<std::string> GetText(const std::string& textKey) const;
  std::string LoadScriptFile(const std::string& subtitl_file) const;

  void Start() override;
  void Update() override;

 private:
  engine::Sequence Pelicula();
  void Subtitular(const std::string& clave);
};
