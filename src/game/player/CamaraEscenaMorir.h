// The death scene after the fifth catch: its camera animation calls these at its own moments:
// the doll's last words (with their English subtitle), the doll coming at the camera, and the
// final blow with the end panel, after which the menu is loaded.
#pragma once

#include <string>

#include "game/core/TablaDeSubtitulos.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"

class CamaraEscenaMorir : public engine::Component {
  VG_COMPONENT(CamaraEscenaMorir, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<CamaraEscenaMorir>& t);

  /// How long the subtitle stays, and how long the end panel stays before the menu, seconds.
  static constexpr float duracionSubtitulo = 8.0f;
  static constexpr float esperaMenu = 5.0f;

  engine::Ref<engine::Animator> animatorEnemigo;
  /// The doll's last words.
  engine::Ref<engine::AudioSource> audioFuente;
  /// The end panel.
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::AudioSource> boom;
  engine::Ref<engine::GameObject> canvasGolpeandoPuerta;
  engine::Ref<engine::Text> subtitulo;
  /// The scene's length as authored; read by nothing.
  float tiempoEscena = 20.0f;
  std::string lang;
  std::string subtitl_name = "Voz-Ataque-Final";

  void Activar_Audio();
  void Mover_Enemigo();
  void Fin_Del_Juego();

 private:
  engine::Sequence Subtitulos();
  engine::Sequence Final();
  TablaDeSubtitulos lines;
};
